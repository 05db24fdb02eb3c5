/*
 * Compares the clock with the window and reads "step" in the player's node, where a negative value
 * means idle. From that pair the check settles a board left running, starts an idle one afresh, or
 * only updates the entries and badges of one in progress. Settling turns leftover points into
 * energy and marks the board idle in the save, so a second settlement pays nothing.
 */
#include "activities/monopoly/monopoly_schedule.h"

#include "activities/entry_views.h"
#include "activities/monopoly/monopoly_rules.h"
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace DiceBoard {

const GameConfig::SeasonWindow& Window() {
  static const GameConfig::SeasonWindow never;
  return never;
}

}  // namespace DiceBoard

namespace UIManager {

void CheckMonopolyActive() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().weekActivityUnlockLevel) return;
  const Json dice = player.Ensure("Monopoly");
  const GameConfig::SeasonWindow& window = DiceBoard::Window();
  const int64_t now = TimerManager::NowT();
  // The end is exclusive: at exactly endT the board already settles. An idle board returns here at
  // once, so its end notice is not repeated.
  if (now < window.startT || now >= window.endT) {
    if (dice["step"].Int(-1) < 0) return;
    ActivityViews::ShowEntry("monopolyBtn", false);
    ActivityViews::RefreshEventBar();
    OrderController::ShowPriceBadges(false);
    // Must come before "step" is set to -1 below, because the payout returns without paying once
    // the step is negative.
    GameData::ReceiveAllMonopolyReward();
    dice.Set("step", -1);
    GameData::SavePlayer();
    PopManager::PopWindow("MonopolyNoticePage", {false});
    return;
  }
  ActivityViews::ShowMainEntry("monopolyBtn", true);
  // A negative or absent step is the one condition for a restart; later checks in the window keep
  // the dice and points.
  if (dice["step"].Int(-1) < 0) {
    // Only these keys start afresh; the rest of the node stays as it is.
    dice.Set("collect", Json::Object({{"state", 0}, {"new", 0}, {"receive", false}}));
    dice.Set("step", 0);
    dice.Set("dice", 1);
    dice.Set("point", 0);
    dice.Set("exchange", 0);
    GameData::SavePlayer();
    PopManager::PopWindow("MonopolyNoticePage", {true}, [] { GuidePage::CheckFeatureGuide("monopoly", 0, {}); });
  }
  OrderController::ShowPriceBadges(true);
  ActivityViews::ShowBoardEntry("monopolyBtn", true);
  CheckMonopolyRedPoint();
}

void CheckMonopolyRedPoint() {
  ActivityViews::SetBadges("monopolyBtn", GameData::PlayerData()["Monopoly"]["dice"].Int());
}

}  // namespace UIManager

namespace GameData {

void ReceiveAllMonopolyReward() {
  const Json dice = PlayerData()["Monopoly"];
  if (dice["step"].Int(-1) < 0) return;
  // The points stay in the node; only the edition ends.
  const int energy = dice["point"].Int() / DiceBoard::kPointsPerEnergy;
  // The division drops the remainder: 450 points give 2 energy and the last 50 give none.
  if (energy > 0) {
    const engine::Node board = ChessBoard::Widgets().root;
    ChangeEnergy(energy, board ? board.WorldPosition() : Vec2{}, true, kGrantSource);
  }
  dice.Set("step", -1);
  SavePlayer();
}

}  // namespace GameData
