// Moments inside the board activity's windows, in the local time of the test run, found by the slot's own schedule:
// the rotation of types follows Unix time, the windows the local clock.
#pragma once

#include <cstdint>
#include <string>

#include "activities/board_activity/activity_slot.h"
#include "engine/base/calendar.h"

namespace test {

/// `hours` into the first window from January 2027 that runs `type` ("Friday" ones from 18:00, "Monday" ones from
/// 19:00); 0 when none in twelve weeks does.
inline int64_t InWindowOf(const std::string& type, int64_t hours = 1) {
  const int64_t first = engine::FromLocalTime({.year = 2027, .month = 1, .day = 1});
  for (int hour = 0; hour < 84 * 24; ++hour) {
    const int64_t at = first + hour * int64_t{3600};
    const BoardActivity::Window window = BoardActivity::WindowAt(at);
    if (window.type == type && window.show && window.startT == at) return at + hours * 3600;
  }
  return 0;
}

}  // namespace test
