// Stands in for the tips and fly-ins until they are built; delete it then.
#include "core/feedback/game_util.h"

const GameUtil::Art& GameUtil::Pictures() {
  static const Art art;
  return art;
}

void GameUtil::ShowTip(const std::string&, Vec2, int) {}

void GameUtil::ShowCollectAni(const engine::Sprite&, Vec2, const engine::Node&, int, float) {}
