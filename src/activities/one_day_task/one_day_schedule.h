// The one-day task's weekly window, Thursday 18:00 to Friday 17:00: a new task cycle on the first check inside it,
// its end on the first check after it.
#pragma once

#include <cstdint>

namespace OneDayTask {

/// Whether `time` lies in the window: Thursday from 18:00, Friday before 17:00, local time.
bool InWindow(int64_t time);
/// The start of the cycle that runs at `time`: 18:00 of this week's Thursday.
int64_t CycleStart(int64_t time);
/// A cycle lasts 23 hours.
inline constexpr int64_t kCycleLength = 82800;

}  // namespace OneDayTask
