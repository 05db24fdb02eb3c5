// The water challenge's order on the board, as the board's orders reach it.
#pragma once

namespace OrderVolcano {

/// Whether its widget is on the board now: while the challenge window is open.
bool Active();
/// Whether the board holds every good of its order.
bool Completed();
/// Whether its order asks for that piece.
bool CheckChessExistOrderList(int id);
/// Re-checks the board and switches the widget between waiting and ready to serve.
void CheckOrderVolcanoState();

}  // namespace OrderVolcano

namespace ChessBoard {

/// Shows the challenge's widget and its main-screen button while the challenge's window is open.
void CheckVolcanoOrderState();

}  // namespace ChessBoard
