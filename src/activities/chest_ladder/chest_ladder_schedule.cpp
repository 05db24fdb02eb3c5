/*
 * Opens and closes the ladder by the calendar. CheckChestActivityActive drives it: outside the
 * window it settles a ladder still open; inside, it settles one whose end has passed, creates a
 * fresh node if none is open, and shows the buttons, so that repeated calls only refresh them. The
 * state it tests is the saved pass step, below 0 when no ladder is open, which Settle must leave
 * behind or the same ladder would be settled again.
 */
#include "activities/chest_ladder/chest_ladder_schedule.h"

#include "activities/chest_ladder/chest_ladder_widget.h"
#include "activities/entry_views.h"
#include "board/event_bar.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/scene/widgets.h"
#include "events/framework/event_modules.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/claim_mask.h"
#include "ui/window_registry.h"

namespace ChestLadder {
namespace {

constexpr int kPointsPerBadge = 50;
// Four keys at 50 points each.
constexpr int kStartPoints = 200;
constexpr int kFirstDay = 25;  ///< Of January.
constexpr int kLastDay = 4;    ///< Of February.

// A player without a node and one whose ladder is settled both read as -1, so callers treat them
// alike.
int PassStep(const Json& chest) { return chest["pass"]["step"].Int(-1); }

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("chestActivityBtn", shown);
  EventBar::ShowWidget(ChestLadderWidget::kName, shown);
}

Json NewNode(int64_t now) {
  return Json::Object(
      {{"endT", EndOfWindow(now)},
       {"round", 0},
       {"level", 0},
       {"point", kStartPoints},
       {"cat", -1},
       {"revive", false},
       {"payCount", 0},
       {"reward", Json::Array()},
       {"pass", Json::Object({{"point", 0}, {"step", 0}, {"receive", Json::Array({0, 0})}, {"unlock", false}})}});
}

/// Pays what the ladder left, closes it and says so.
void Settle() {
  UIManager::CloseIfOpen("ChestActivityPage");
  GameData::ReceiveAllChestActivityReward();
  // Idle after its settlement, whatever the settlement did, so that the next start does not settle it again.
  GameData::PlayerData().Ensure("ChestActivity").Ensure("pass").Set("step", -1);
  GameData::SavePlayer();
  PopManager::PopWindow("ChestActivityNoticePage", {false});
}

}  // namespace

bool InWindow(int64_t time) {
  const engine::DateTime day = engine::ToLocalTime(time);
  return (day.month == 1 && day.day >= kFirstDay) || (day.month == 2 && day.day <= kLastDay);
}

int64_t EndOfWindow(int64_t time) {
  // The day after the last one, so all of 4 February still counts. January and February share a
  // year, so every start within one window gets the same end.
  return engine::FromLocalTime({.year = engine::ToLocalTime(time).year, .month = 2, .day = kLastDay + 1});
}

int UnclaimedPassRewards(const Json& chest) {
  const Json pass = chest["pass"];
  const int steps = pass["step"].Int();
  // With step 3 and bits 5, rows 0 and 2 are claimed and row 1 counts as waiting.
  int count = ui::ClaimMask::OfBits(pass["receive"][0].Long()).UnclaimedBelow(steps);
  if (pass["unlock"].Bool()) count += ui::ClaimMask::OfBits(pass["receive"][1].Long()).UnclaimedBelow(steps);
  return count;
}

}  // namespace ChestLadder

namespace UIManager {

void CheckChestActivityActive() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().weekActivityUnlockLevel) return;
  const int64_t now = TimerManager::NowT();
  if (!ChestLadder::InWindow(now)) {
    // Nothing is left to settle: after Settle, later calls end here, so the closing notice is not
    // shown again.
    if (ChestLadder::PassStep(player["ChestActivity"]) < 0) return;
    ChestLadder::ShowButtons(false);
    ChestLadder::Settle();
    return;
  }
  ActivityViews::ShowMainEntry("chestActivityBtn", true);
  // A ladder of an earlier year that was never settled pays what it left before this year's begins.
  if (ChestLadder::PassStep(player["ChestActivity"]) >= 0 && player["ChestActivity"]["endT"].Long() <= now) {
    ChestLadder::Settle();
  }
  // Not an else: a ladder settled just above falls through to here. Its node may be replaced only
  // after that, since the new one wipes its unclaimed rewards and keys.
  if (ChestLadder::PassStep(player["ChestActivity"]) < 0) {
    player.Set("ChestActivity", ChestLadder::NewNode(now));
    GameData::SavePlayer();
    PopManager::PopWindow("ChestActivityNoticePage", {true},
                          [] { GuidePage::CheckFeatureGuide("chestActivity", 0, {}); });
  }
  ActivityViews::ShowBoardEntry("chestActivityBtn", true);
  EventBar::ShowWidget(ChestLadderWidget::kName, true);
  ChessBoard::RefreshChestActivityProgress();
  CheckChestActivityRedPoint();
}

void CheckChestActivityRedPoint() {
  const Json chest = GameData::PlayerData()["ChestActivity"];
  const int unclaimed = ChestLadder::UnclaimedPassRewards(chest);
  if (UIManager::FindWindow("ChestActivityPage")) ChestActivityPage::CheckRedPoint(unclaimed);
  // Whole keys count too: two rewards and 120 points make 4. The page above gets the rewards
  // alone.
  const int count = unclaimed + chest["point"].Int() / ChestLadder::kPointsPerBadge;
  const bool shown = count >= 1;
  ActivityViews::SetBadge("chestActivityBtn", false, shown);
  ActivityViews::SetBadge("chestActivityBtn", true, shown, shown ? std::to_string(count) : std::string());
}

}  // namespace UIManager
