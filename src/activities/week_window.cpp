/*
 * Reads the calendar's week entry anew on each call and derives the window's end, its state and
 * the next moment to count down to.
 */
#include "activities/week_window.h"

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"

namespace WeekWindow {
namespace {

const GameConfig::Activity* Slot() { return GameConfig::FindActivity(GameConfig::kWeekActivitySlot); }

}  // namespace

int64_t EndT() {
  const GameConfig::Activity* week = Slot();
  return week ? week->endT : 0;
}

bool Running() {
  const GameConfig::Activity* week = Slot();
  const int64_t now = TimerManager::NowT();
  return week && week->startT <= now && now < week->endT;
}

int64_t NextChange() {
  const GameConfig::Activity* week = Slot();
  if (!week) return 0;
  // Before and after the window alike this is the start, so once the week is over the result lies
  // in the past.
  return Running() ? week->endT : week->startT;
}

}  // namespace WeekWindow
