// The tips of the one-day task's steps: one grant of points may pay several steps, and their tips then follow each
// other on the board's widget.
#pragma once

namespace GameData {

/// Shows the tip of `step` after `paidBefore` tips of the same grant have had their turn (2.7 s each).
void ShowOneDayTaskStepTip(int step, int paidBefore);

}  // namespace GameData
