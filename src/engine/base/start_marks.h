// Marks along the way from the process's start to the main screen's first frame, for measuring where a start spends
// its time. They cost nothing unless SHELLBAY_START_MARKS is set, when each is written to the standard error stream as
// "mark <monotonic nanoseconds> <what>".
#pragma once

#include <string_view>

namespace engine {

void StartMark(std::string_view what);

}  // namespace engine
