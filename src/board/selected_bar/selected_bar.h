// The bar below the board that describes the selected piece and offers one operation on it.
#pragma once

class Slot;

namespace ChessBoard {

/// Fills the bar for the cell; none shows the empty state.
void UpdateDetailInfo(Slot* slot);
/// The running window's price and countdown, on each tick of the selected cell.
void RefreshCountDown(Slot& slot, bool isBubble);

}  // namespace ChessBoard
