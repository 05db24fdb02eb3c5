// The weekly treasure hunt's one registration: its place in the week slot (opened and closed in
// treasure_hunt_week.cpp), its currency for paid productions, by chance, and its pass.
#include <fmt/core.h>

#include <algorithm>

#include "activities/activity_calls.h"
#include "activities/board_widgets.h"
#include "activities/treasure_hunt/treasure_hunt_week.h"
#include "activities/week_slot.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "ui/window_registry.h"

TreasureHuntWeek::Tuning& TreasureHuntWeek::Tune() { return engine::RunState<Tuning>(); }

namespace {

/// The found piece as it flies: the hunt picture of its level, the production's boost.
engine::Sprite CurrencyIcon(int costMultiple) {
  return fmt::format("Hud/treasure_hunt_{}", std::clamp(costMultiple, 0, 2));
}

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PaidProduction& made) {
  if (!WeekSlot::StepRuns(WeekSlot::kTreasureHunt)) return;
  if (engine::RandomInt(0, 100) >= TreasureHuntWeek::Tune().dropPercent) return;
  GameData::GetTreasureHuntCurrency(made.costMultiple);
  AudioManager::PlaySound("SfxMergeCollectExperience");
  ChessBoard::FlyToWidget(CurrencyIcon(made.costMultiple), made.source.Position(), ChessBoard::treasureHuntCurrency());
});

void UnlockPass(int id, int, int) {
  const Json pass = WeekSlot::NodeOf(WeekSlot::kTreasureHunt)["pass"];
  if (!pass.IsObject()) return engine::LogWarning("the reward {} has no effect: the treasure hunt does not run", id);
  pass.Set("unlock", true);
  GameData::SavePlayer();
  if (UIManager::FindWindow("TreasureHuntWindow")) TreasureHuntPage::BuyPassPack();
}

}  // namespace

SHELLBAY_FEATURE(TreasureHunt,
                 {
                     .rank = TreasureHuntWeek::kRank,
                     .weekPrefix = TreasureHuntWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetTreasureHuntActive(active); },
                     .registerGoods = [] { GameConfig::AddTokenGoods(GoodsId::kHuntPass, RewardId::kHuntPass); },
                     .tables = {"TreasureHunt/TreasureHunt"},
                     .rewards = {{RewardId::kHuntPass, RewardId::kHuntPass, UnlockPass}},
                     // The hunt's save of older versions is dropped: its week began again.
                     .versionSteps = {{"2.1.8", true, [] { GameData::PlayerData().Remove("TreasureHunt"); }},
                                      {"2.3.0", true, [] { GameData::PlayerData().Remove("TreasureHunt"); }}},
                 });
