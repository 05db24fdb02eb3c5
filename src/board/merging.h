// Drops on another cell: two equal pieces merge into the next level, tools split, copy or raise the piece they land
// on, and any other drop moves, pushes or swaps. A merge breaks the sand around it and may leave coins, a bubble and
// event drops.
#pragma once

class Slot;

namespace ChessBoard {

void CheckMergeChess(Slot& moveSlot, Slot& hitNode);
void MergeChess(Slot& source, Slot& target);
/// The hidden pieces beside a cell come out of the sand, locked.
void SandBreak(int slotId);
void RandomMergeReward(Slot& source);
/// A coin piece on the nearest free cell.
void AddMergeReward(Slot& source);
/// Scissors split a product, pliers a producer, one level down into two pieces.
bool CheckDegradeChess(const Slot& moveSlot, const Slot& hitNode);
/// The camera copies a product.
bool CheckCopyChess(const Slot& moveSlot, const Slot& hitNode);
/// The wand raises a product by one level.
bool CheckUniversalMergeChess(const Slot& moveSlot, const Slot& hitNode);
/// The first other cell, in slot-id order, whose piece can merge and equals `source`'s.
Slot* GetSameSlot(const Slot& source);
/// The first cell, in slot-id order, with an unlocked piece equal to `source`'s; `source` itself counts.
Slot* GetSameUnlockSlot(const Slot& source);

}  // namespace ChessBoard
