// Stands in for the fly-ins that the main screen starts and stops, until they are built.
#include "core/feedback/game_util.h"

void GameUtil::ShowRewardToolAni(const engine::Sprite&, float, Vec2, Vec2, std::function<void()> done) {
  if (done) done();
}

void GameUtil::StopCollectAni() {}
