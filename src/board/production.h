// Producing pieces: a tap on a producer spends energy, draws a product and flies it to the nearest free cell. Also
// the two searches that place every new piece, the automatic producers, and the drops of the running board events.
#pragma once

class Slot;

namespace ChessBoard {

void RandomChess(Slot& source, bool autoProduce);
/// The first empty cell on the square spiral around `source` (up 1, right 1, down 2, left 2, up 3, ...); with no
/// source the first empty cell; null on a full board.
Slot* GetNearSlot(const Slot* source);
/// The first empty cell in slot-id order.
Slot* GetEmptySlot();
/// An automatic producer fills its empty neighbours.
void AutoProduce(Slot& producer);
/// Every unlocked automatic producer on the board, in slot-id order.
void GetAutoProducer();
/// A cell was emptied: the automatic producers fill it once the operation under way has placed its own pieces, at
/// the end of the frame's update.
void RequestAutoProduce();
void RunRequestedAutoProduce();
/// The tutorial's step after a production.
void CheckRandomToolGuide();

}  // namespace ChessBoard
