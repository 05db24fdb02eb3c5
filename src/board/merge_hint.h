// The hints of the board: when the player has left it alone a moment, one suggestion of what to do next; while a
// piece is dragged, a mark on the cell where the drop would merge or use a tool, and the storage button's welcome.
#pragma once

#include "engine/base/geometry.h"

namespace ChessBoard {

/// 1 s below level 3, else 3 s.
void ResetFindMergeTipsTime();
void FindMergeTipsAni();
/// The hint for the cell under a dragged piece.
void CheckMergeTargetTipsAni(Vec2 pointer);
/// The countdown, on the board's one-second tick.
void TickMergeHint();

}  // namespace ChessBoard
