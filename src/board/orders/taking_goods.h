// The board's share of the orders: the order ticks on its pieces and the offers of the select chests.
#pragma once

namespace ChessBoard {

/// The orders re-check the board, and every piece that an order wants shows its tick.
void RefreshTaskList();
/// Draws the offers of a select chest (6200, 6300) when it has none.
void CheckOrderChess(int id);

}  // namespace ChessBoard
