// The key-and-treasure event's windows, on the second of its three days, at its third gate: two chests open, three
// keys in hand.
#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/scope.h"
#include "engine/json/json.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void RunningEvent() {
  const int64_t now = TimerManager::NowT();
  const Json player = GameData::PlayerData();
  Json save = Json::Object();
  save.Set("className", "SaltFishSaveData");
  save.Set("saveTime", now + 86400);
  save.Set("startT", now - 86400);
  save.Set("endT", now + 2 * 86400);
  save.Set("state", 0);
  save.Set("noUse", false);
  save.Set("level", 2);
  save.Set("key", 3);
  save.Set("point", 5);
  save.Set("gainStates", Json::Array({true, false, true, false}));
  save.Set("rewardSaves", Json::Array({0, 3, 1, 2}));
  player.Set("SaltFishSaveData", save);
  // Unlocked at the new save's level, so that no window of a later level joins the sample.
  SaltFishController::Instance().InitConfig(now - 86400, now + 2 * 86400, player["Level"].Int(), 100);
  // The loader's step, as the event registered it.
  if (const features::Feature* feature = features::FindFeature("KeyTreasure")) feature->loadModule();
}

ui::WindowArgs GrandPrize() {
  std::vector<NetApis::Reward> prize;
  if (const cfg::SlatFish_GateItem* gate = SaltFishController::Instance().GetGateItem(0)) {
    prize = gate->normalReward[key_treasure::kGrandPrize].rewardItems;
  }
  return {prize, engine::Action()};
}

}  // namespace

GALLERY_SAMPLE(SaltFishPage, RunningEvent, {}, 1.5);
GALLERY_SAMPLE(SaltFishNoticePage, RunningEvent, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(SaltFishRewardPage, RunningEvent, GrandPrize);
