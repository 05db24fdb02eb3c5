/*
 * Keeps one activity in the player's node "Activity" in line with the clock. CheckActivityActive
 * compares the stored times with now, closes an expired activity and asks WindowAt for the next
 * window, which is then shown as a notice or as a running activity. Earned currency enters through
 * GetActivityCurrency, and ActivityNextStep trades it for a stage's reward and moves the ladder
 * on. The functions share the node through live handles, so a value set by one is seen at once by
 * its caller. A "step" below 0 means that nothing has begun, and a "step" equal to the number of
 * stages means that the ladder is finished.
 */
#include "activities/board_activity/activity_slot.h"

#include <algorithm>
#include <array>

#include "activities/activity_calls.h"
#include "activities/board_activity/activity_widgets.h"
#include "activities/board_activity/surfing_race.h"
#include "activities/entry_views.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/received_page.h"
#include "ui/window_registry.h"

namespace BoardActivity {
namespace {

constexpr const char* kButton = "activityBtn";
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kThursday = 4;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;
/// The Friday window opens at 18:00 and lasts 72 hours; the Monday window opens at 19:00 and lasts 71.
constexpr int64_t kFridayOpens = 18 * 3600;
constexpr int64_t kFridayLength = 259200;
constexpr int64_t kMondayOpens = 19 * 3600;
constexpr int64_t kMondayLength = 255600;
constexpr int kFridayHour = 18;
constexpr int kMondayNoticeHour = 18;
constexpr int kMondayHour = 19;
constexpr int kThursdayNoticeHour = 18;

/// Only these announce themselves: the Monday kinds wait silently for their start.
constexpr std::array<std::string_view, 3> kAnnounced = {"CashDash", "Bottle", "Surfing"};

Json Node() { return GameData::PlayerData().Ensure("Activity"); }

/// The local midnight `days` from the day of `now`.
int64_t Midnight(int64_t now, int days) { return engine::LocalMidnight(now, days); }

// The type is derived from the window's start, not from the current time, so a notice on Thursday
// evening and the activity on Sunday arrive at the same type.
Window Friday(int64_t fridayMidnight, bool show) {
  const int64_t start = fridayMidnight + kFridayOpens;
  return {.startT = start, .endT = start + kFridayLength, .type = TimerManager::CheckSingleWeek1(start), .show = show};
}

Window Monday(int64_t mondayMidnight, bool show) {
  const int64_t start = mondayMidnight + kMondayOpens;
  return {.startT = start, .endT = start + kMondayLength, .type = TimerManager::CheckSingleWeek(start), .show = show};
}

}  // namespace

// Each case finds the midnight of the window's first day and lets Friday or Monday add the opening
// hour. On Sunday, midnight two days back plus 18 hours gives Friday 18:00. On Monday at 18:30 the
// Friday window is over and the result is the window opening at 19:00, with show false. On
// Wednesday the last line goes back 1 - 3 = -2 days. That line relies on the other days having
// returned before it.
Window WindowAt(int64_t now) {
  const engine::DateTime local = TimerManager::ToDateTime(now);
  const int day = local.weekday;
  const int hour = local.hour;
  if (day == kFriday) return Friday(Midnight(now, 0), hour >= kFridayHour);
  if (day == kSaturday || day == kSunday) return Friday(Midnight(now, day == kSaturday ? -1 : -2), true);
  if (day == kMonday && hour < kMondayNoticeHour) return Friday(Midnight(now, -3), true);
  if (day == kMonday) return Monday(Midnight(now, 0), hour >= kMondayHour);
  if (day == kThursday && hour >= kThursdayNoticeHour) return Friday(Midnight(now, 1), false);
  // Tuesday, Wednesday and Thursday before 18:00: the Monday window runs.
  return Monday(Midnight(now, kMonday - day), true);
}

Json Stages(std::string_view type) { return GameConfig::Table().activityTable[type]; }

bool Runs(std::string_view type) {
  const Json activity = GameData::PlayerData()["Activity"];
  const int step = activity["step"].Int(-1);
  return activity["type"].String() == type && step >= 0 && step < Stages(type).Size();
}

void PopPage(const std::string& type, int stage, int progress, bool running, bool firstPop) {
  PopManager::PopWindow(type + "Page", {stage, progress, running, firstPop});
}

// Running here means only that the activity has begun: a finished ladder, with "step" equal to the
// number of stages, is passed as running too.
void OpenFromButton() {
  const Json activity = GameData::PlayerData()["Activity"];
  const int step = activity["step"].Int(-1);
  PopPage(activity["type"].String(), step, activity["coin"].Int(), step >= 0, false);
}

}  // namespace BoardActivity

namespace UIManager {
namespace {

using BoardActivity::kButton;
/// The lollipop activity's order reward: a board piece, the first of its chain.
constexpr int kLollipopPiece = Chess::Lollipop * 100;

void SetButtonIcon(const std::string& type) {
  if (const engine::Button button = ui::SideEntryButton(kButton)) button.SetString("icon", "Hud/activity_" + type);
  if (const engine::Button copy = ui::SideEntryBoardCopy(kButton)) copy.SetString("icon", "Hud/activity_" + type);
}

}  // namespace

// After the end time the old activity must be closed before new dates are set. ShowActivity begins
// an activity only when "step" is below 0, so without the reset the new type would continue on the
// old one's stage. Before the end time, recalculation happens only when a notice has reached its
// start.
void CheckActivityActive() {
  const Json activity = BoardActivity::Node();
  const int64_t now = TimerManager::NowT();
  if (now >= activity["endT"].Long()) {
    if (activity["step"].Int(-1) >= 0) ShowActivityEnd();
    CalculateActivityDate();
    return;
  }
  // Running, or a notice waiting for its start.
  if (activity["step"].Int(-1) >= 0 || now < activity["startT"].Long()) return;
  CalculateActivityDate();
}

// The times are set on the node first and reach the save through whichever of the two calls
// follows.
void CalculateActivityDate() {
  const BoardActivity::Window window = BoardActivity::WindowAt(TimerManager::NowT());
  const Json activity = BoardActivity::Node();
  activity.Set("startT", window.startT);
  activity.Set("endT", window.endT);
  if (window.show) {
    ShowActivity(window.type);
  } else {
    ShowActivityNotice(window.type);
  }
}

void ShowActivityNotice(const std::string& type) {
  const Json activity = BoardActivity::Node();
  activity.Set("type", type);
  ActivityViews::ShowBoardEntry(kButton, false);
  if (std::find(BoardActivity::kAnnounced.begin(), BoardActivity::kAnnounced.end(), type) !=
      BoardActivity::kAnnounced.end()) {
    SetButtonIcon(type);
    ActivityViews::ShowMainEntry(kButton, true);
    // The flag is saved before the window is queued, so that a restart in between does not
    // announce the activity again.
    if (!activity["pop"].Bool()) {
      activity.Set("pop", true);
      GameData::SavePlayer();
      BoardActivity::PopPage(type, -1, 0, false, false);
    }
  }
  GameData::SavePlayer();
}

void ShowActivity(const std::string& type) {
  const Json activity = BoardActivity::Node();
  activity.Set("type", type);
  // Beginning sets "step" to 0 in the same node, so the comparison below already sees the new
  // activity as running.
  if (activity["step"].Int(-1) < 0) ShowActivityBegin(type);
  GameData::SavePlayer();
  const bool running = activity["step"].Int(-1) < BoardActivity::Stages(type).Size();
  SetButtonIcon(type);
  ActivityViews::ShowEntry(kButton, running);
  if (running) {
    ChessBoard::RefreshActivityStep(0);
  } else {
    OrderBarSlots::Show(ActivityWidget::kName, false);
  }
}

// Progress is cleared before the orders and the window are touched, as they may draw from the
// node. Types without a branch here need no order reward or race set up at their start.
void ShowActivityBegin(const std::string& type) {
  const Json activity = BoardActivity::Node();
  activity.Set("step", 0);
  activity.Set("coin", 0);
  if (type == "Bottle") {
    OrderController::RefreshReward(true, RewardId::kBottleToken);
  } else if (type == "Lollipop") {
    OrderController::RefreshReward(true, kLollipopPiece);
  } else if (type == "Surfing") {
    GameData::ResetLevel();
    OrderController::RefreshReward(true, RewardId::kSurfingToken);
    if (ui::BaseWindow* page = UIManager::FindWindow("SurfingPage")) page->RefreshWindow();
  }
  GameData::SavePlayer();
  // The last argument marks the first opening, the one whose close starts the tutorial.
  BoardActivity::PopPage(type, 0, 0, true, true);
}

void ShowActivityEnd() {
  const Json activity = BoardActivity::Node();
  // These values are copied out because the node is cleared below, while the closing window still
  // has to show them.
  const std::string type = activity["type"].String();
  const int step = activity["step"].Int(-1);
  const int coin = activity["coin"].Int();
  ActivityViews::ShowEntry(kButton, false);
  OrderBarSlots::Show(ActivityWidget::kName, false);
  // The node is closed before the clean-up, so that nothing the clean-up touches still counts for the activity.
  activity.Set("step", -1);
  activity.Set("coin", 0);
  activity.Set("type", "None");
  GameData::SavePlayer();
  // A stage of -1 would mark the window as a notice, so the stage is raised to at least 0. An
  // activity that stopped at stage 3 passes 3, with running false.
  if (type != "None" && !type.empty()) BoardActivity::PopPage(type, std::max(step, 0), coin, false, false);
  // The clean-up covers all token and piece kinds, whatever type has just ended, so leftovers of
  // an earlier activity go as well.
  OrderController::RefreshReward(false, RewardId::kBottleToken);
  OrderController::RefreshReward(false, RewardId::kSurfingToken);
  for (const int chain :
       {static_cast<int>(Chess::Lollipop), static_cast<int>(Chess::Balloon), static_cast<int>(Chess::Bubbly)}) {
    ChessBoard::RemoveAllChess({chain});
  }
}

}  // namespace UIManager

namespace GameData {

// The value may be negative, as when a stage is paid for. For surfing, "coin" is the index of a
// racer in the list "Surfing", not an amount, so adding to it would point at another racer; the
// race takes the gain instead.
void GetActivityCurrency(int value) {
  const Json activity = BoardActivity::Node();
  if (activity["type"].String() == "Surfing") {
    SurfingRace::Move(value);
  } else {
    activity.Set("coin", activity["coin"].Int() + value);
  }
  ChessBoard::RefreshActivityStep(value);
  SavePlayer();
}

void ActivityNextStep() {
  const Json activity = BoardActivity::Node();
  const std::string type = activity["type"].String();
  // These two types are not paid from the order bar: the button only opens their window.
  if (type == "Surfing" || type == "Bubbly") {
    BoardActivity::OpenFromButton();
    return;
  }
  const int step = activity["step"].Int(-1);
  const Json stages = BoardActivity::Stages(type);
  // A button left over from an ended activity, or one pressed before the stage is paid for, pays nothing.
  if (!BoardActivity::Runs(type) || activity["coin"].Int() < stages[step]["cost"].Int()) {
    ChessBoard::RefreshActivityStep(0);
    // The refresh above returns early when "step" is below 0 and leaves the widget showing, so it
    // is hidden here.
    if (!BoardActivity::Runs(type)) OrderBarSlots::Show(ActivityWidget::kName, false);
    return;
  }
  const int cost = stages[step]["cost"].Int();
  QVInterface::PushEvent(type + "Serve", step, -1);
  AddReward(stages[step]["reward"], kClaimedBanner, kGrantSource);
  // The step must advance before the currency call, because that call redraws the widget and
  // saves. With 65 coins at stage 2 and a cost of 50, the node ends at step 3 with 15 coins, and
  // the negative value makes the widget draw stage 3 at once. After the last stage the same redraw
  // hides the widget.
  activity.Set("step", step + 1);
  GetActivityCurrency(-cost);
  // The activity's window waits for the reward page to close, so the two do not overlap.
  ui::ReceivedPage::SetCloseEvent([] { BoardActivity::OpenFromButton(); });
}

}  // namespace GameData
