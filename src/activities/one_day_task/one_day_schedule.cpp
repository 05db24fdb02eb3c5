/*
 * Decides from local time whether the weekly task runs and keeps its saved node in line with that.
 * A step of -1 means no cycle, 0 and above counts the steps paid. The check is repeated every
 * second, so it writes the save only when a cycle starts or ends.
 */
#include "activities/one_day_task/one_day_schedule.h"

#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "activities/one_day_task/one_day_widget.h"
#include "board/event_bar.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"

namespace OneDayTask {
namespace {

constexpr int kThursday = 4;
constexpr int kFriday = 5;
constexpr int kOpensAt = 18;   ///< Thursday's hour.
// Compared with <=, so 16:59 on Friday is still inside and 17:00 is not.
constexpr int kLastHour = 16;  ///< Friday's last hour inside.
// Must agree with kOpensAt, or the window would open at another time than the cycle's saved start.
constexpr int64_t kStartOfDay = 18 * engine::kHour;

}  // namespace

bool InWindow(int64_t time) {
  const engine::DateTime now = engine::ToLocalTime(time);
  return (now.weekday == kThursday && now.hour >= kOpensAt) || (now.weekday == kFriday && now.hour <= kLastHour);
}

int64_t CycleStart(int64_t time) {
  const engine::DateTime now = engine::ToLocalTime(time);
  // On Friday the day offset is 4 - 5 = -1, giving Thursday's midnight; on Thursday it is 0.
  // Adding 18 hours gives the start.
  return engine::LocalMidnight(time, kThursday - now.weekday) + kStartOfDay;
}

}  // namespace OneDayTask

namespace UIManager {

void CheckOneDayTaskActive() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().activityUnlockLevel) return;
  const int64_t now = TimerManager::NowT();
  const Json task = player.Ensure("OneDayTask");
  if (!OneDayTask::InWindow(now)) {
    if (task["step"].Int(-1) >= 0) {
      task.Set("step", -1);
      GameData::SavePlayer();
    }
    ActivityViews::ShowBoardEntry("oneDayBtn", false);
    EventBar::ShowWidget(OneDayWidget::kName, false);
    return;
  }
  // Drops a cycle left from an earlier week when no check ran after its end; the next branch then
  // starts and saves a new one.
  if (task["step"].Int(-1) >= 0 && task["endT"].Long() < now) task.Set("step", -1);
  if (task["step"].Int(-1) < 0) {
    const int64_t startT = OneDayTask::CycleStart(now);
    task.Set("startT", startT);
    task.Set("endT", startT + OneDayTask::kCycleLength);
    task.Set("step", 0);
    task.Set("point", 0);
    GameData::SavePlayer();
    PopManager::PopWindow("OneDayTaskPage");
  }
  // A finished task keeps its step equal to the table's size: it hides the entries, yet is not
  // negative, so no second cycle starts in the same window.
  const bool running = task["step"].Int() < GameConfig::Table().activityTable["OneDayTask"].Size();
  ActivityViews::ShowBoardEntry("oneDayBtn", running);
  // Switches the widget only on a change, not at every check.
  if (EventBar::Widget(OneDayWidget::kName).Active() != running) EventBar::ShowWidget(OneDayWidget::kName, running);
  if (running) ChessBoard::InitOneDayStep();
}

}  // namespace UIManager
