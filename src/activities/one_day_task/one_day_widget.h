// The one-day task's widget on the board's event bar: the steps done of the day's task.
#pragma once

namespace OneDayWidget {
inline constexpr const char* kName = "oneDayWidget";
}  // namespace OneDayWidget

namespace ChessBoard {

void InitOneDayStep();
/// The one-day task widget shows the tip of that step.
void ShowOneDayTaskTip(int step);

}  // namespace ChessBoard

class OneDayTaskItem;

namespace OneDayTaskItemTip {

/// The board's tip item pops the tip of that step.
void ShowTip(int step);
/// The board's tip item, built on first use; null while the board is not built.
OneDayTaskItem* BoardItem();

}  // namespace OneDayTaskItemTip
