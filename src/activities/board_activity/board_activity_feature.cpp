// The board activities on the board and in the grant: balloons and bubbles dropped by product merges, their
// currency pieces picked up, the bottle and surfing tokens, the coins that the coin activity counts, and the
// once-a-second check that starts and ends a stage.
#include <array>
#include <string_view>

#include "activities/activity_calls.h"
#include "activities/board_widgets.h"
#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/production.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency_hooks.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"

namespace {

/// After the shared countdowns, before the one-day task, as the activities' checks have always run.
constexpr int kBoardActivityRank = 600;
/// The order bar's child that the activity's widget sits by.
constexpr int kOrderBarChild = 6;
constexpr int kFlownIcons = 9;

bool StepRuns(const Json& node, std::string_view table) {
  const int step = node["step"].Int(-1);
  return step >= 0 && step < GameConfig::Table().activityTable[table].Size();
}

/// Whether the running board activity is of this type and between its first and last stage.
bool ActivityRuns(std::string_view type) {
  const Json activity = GameData::PlayerData()["Activity"];
  return activity["type"].String() == type && StepRuns(activity, type);
}

SHELLBAY_HOOK(BoardHooks::OnProductMerge(), BoardHooks::kRankWeekEvent, [](const BoardHooks::ProductMerge& merged) {
  const GameConfig::Values& values = GameConfig::Get();
  const struct {
    std::string_view type;
    int chance;
    int chain;
  } drops[] = {{"Balloon", values.balloon_per, Chess::Balloon}, {"Bubbly", values.bubbly_per, Chess::Bubbly}};
  for (const auto& drop : drops) {
    if (!ActivityRuns(drop.type) || engine::RandomInt(0, 100) >= drop.chance) continue;
    if (Slot* cell = ChessBoard::GetNearSlot(&merged.result))
      cell->AddElement(drop.chain * 100, merged.result.Position());
  }
});

SHELLBAY_HOOK(BoardHooks::OnPieceCollected(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PieceCollected& picked) {
  const int chain = picked.id / 100;
  if (*picked.taken || (chain != Chess::Lollipop && chain != Chess::Balloon && chain != Chess::Bubbly)) {
    return;
  }
  const ItemDatabase::ItemInfo* info = picked.slot.info();
  *picked.taken = true;
  // A piece counts only for its own activity while a stage of it runs; any other time it goes for nothing, so that a
  // lollipop left over from the week before cannot move a surfing race.
  const std::string_view type = chain == Chess::Lollipop ? "Lollipop" : chain == Chess::Balloon ? "Balloon" : "Bubbly";
  if (!ActivityRuns(type)) return;
  GameData::GetActivityCurrency(info ? info->price : 0);
  if (chain == Chess::Bubbly) BubblyController::UpdateSaveData();
  AudioManager::PlaySound("SfxMergeCollectExperience");
  const engine::Node target = chain == Chess::Lollipop  ? ChessBoard::lollipopCurrency()
                              : chain == Chess::Balloon ? ChessBoard::balloonCurrency()
                                                        : ChessBoard::bubblyCurrency();
  ChessBoard::FlyToWidget(BoardArt::PieceSprite(chain * 100), picked.slot.Position(), target,
                          {.collected = kFlownIcons, .orderBarChild = kOrderBarChild});
});

/// Earned coins count for the one-day task while it runs, or else for the coin-collecting board activity.
SHELLBAY_HOOK(CurrencyHooks::OnCoinsGained(), BoardHooks::kRankLater, [](const CurrencyHooks::CoinsGained& gained) {
  const Json player = GameData::PlayerData();
  const Json oneDayTask = player["OneDayTask"];
  if (StepRuns(oneDayTask, "OneDayTask") && TimerManager::NowT() < oneDayTask["endT"].Long()) {
    GameData::GetOneDayTaskPoint(gained.amount);
    return;
  }
  if (ActivityRuns("CashDash")) GameData::GetActivityCurrency(gained.amount);
});

void GrantTokens(std::string_view type, int count) {
  if (ActivityRuns(type)) GameData::GetActivityCurrency(count);
}

}  // namespace

SHELLBAY_FEATURE(BoardActivity,
                 {
                     .rank = kBoardActivityRank,
                     .rewards = {{RewardId::kBottleToken, RewardId::kBottleToken,
                                  [](int, int count, int) { GrantTokens("Bottle", count); }},
                                 {RewardId::kSurfingToken, RewardId::kSurfingToken,
                                  [](int, int count, int) { GrantTokens("Surfing", count); }}},
                     .tick =
                         [] {
                           if (GameData::Run().waitAct) return;
                           if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().activityUnlockLevel) {
                             return;
                           }
                           UIManager::CheckActivityActive();
                         },
                 });
