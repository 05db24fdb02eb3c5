// Sample state for the points ladder's page: today's ladder on its fourth step, part way to the next.
#include "core/clock/timer_manager.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "events/points_ladder/butterfly_controller.h"
#include "samples.h"

namespace {

void RunningLadder() {
  const int64_t now = TimerManager::NowT();
  const Json player = GameData::PlayerData();
  player.Set("ButterFlySaveData", Json::Object({{"className", "ButterFlySaveData"},
                                                {"step", 3},
                                                {"point", 12},
                                                {"state", 0},
                                                {"refreshT", now + 5 * 3600}}));
  // Unlocked at the new save's level, so that no window of a later level joins the sample.
  ButterFlyController::InitConfig(now - 3600, now + 2 * 86400, player["Level"].Int(), 100);
  if (const features::Feature* feature = features::FindFeature("PointsLadder")) feature->loadModule();
}

}  // namespace

GALLERY_SAMPLE(ButterFlyPage, RunningLadder, [] { return ui::WindowArgs{}; });
