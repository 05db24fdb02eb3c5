// The board's pointer: a press marks a cell, a move of more than 30 units drags its piece, a release drops it or
// taps. The first tap selects a piece and a second tap uses it. The tutorial can narrow where taps and drags go.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

class Slot;

namespace ChessBoard {

/// Reads the pointer for this frame; the board's component calls it every frame while the board is shown.
void UpdateInput();
/// Ends a touch that can no longer be read to its release: the piece goes back to its cell, the cells brighten and
/// the selected-piece bar shows the selection again.
void CancelTouch();

/// The cell under a screen position; null off the grid.
Slot* GetHitSlot(Vec2 position);
/// True when the tutorial refuses a tap on that cell.
bool CheckGuideInterceptClick(const Slot* hitNode);
/// True when the tutorial refuses a drag from (at the press) or to (at the release) that cell.
bool CheckGuideInterceptDrag(const Slot* hitNode, bool isTouchDown);
void RefreshMovePos(Vec2 position);
/// Bounces a piece that the dragged one could merge with.
void PlayDragTip(Slot& source);
void StopDragTip();
/// The dragged piece takes the target's cell; the target's piece moves aside to the nearest free cell, or swaps.
void ExchangeChess(Slot& source, Slot& target);
/// A drop on the storage button; true when the piece went into storage.
bool CheckPutInBackpack(Slot& moveSlot, std::optional<Vec2> point = std::nullopt);
bool PackContainsPoint(Vec2 point);
void PlayPutInBackpackAni();
void PlayBackpackTipAni(bool isIn);
bool BorderCheck(int row, int column);

}  // namespace ChessBoard
