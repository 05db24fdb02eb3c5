// The one-day task's widget on the board's event bar: the steps done of the day's task.
#pragma once

namespace OneDayWidget {
inline constexpr const char* kName = "oneDayWidget";
}  // namespace OneDayWidget

namespace ChessBoard {

void InitOneDayStep();

}  // namespace ChessBoard

namespace OneDayTaskItem {

/// The step item pops the tip of that step.
void ShowTip(int step);

}  // namespace OneDayTaskItem
