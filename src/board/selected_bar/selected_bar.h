// The bar below the board that describes the selected piece (its name and level, and a tip on what it does) and
// offers at most one operation on it: delete, sell, speed up for gems or a video, start opening a chest, or free a
// bubble. It builds itself into the board's detail panel the first time it is filled.
#pragma once

#include <string>

#include "board/chess_board.h"

class Slot;

namespace ChessBoard {

/// Fills the bar for the cell; none shows the empty state.
void UpdateDetailInfo(Slot* slot);
/// Shows the buttons of one operation and its number.
void RefreshOperation(Operation opera, const std::string& num);
/// Seconds of a speed-up that one gem pays for, by the piece's chain.
int CalChessGroupNum(const Slot& slot);
/// The gems that speeding up the cell's running window costs now.
int SpeedUpPrice(const Slot& slot);
/// The running window's price and countdown, on each tick of the selected cell.
void RefreshCountDown(Slot& slot, bool isBubble);
/// Speeds up or frees the selected cell, for gems (`isPay`) or a rewarded video.
void DoSpeedUp(bool isPay);
/// Deletes or sells the selected piece, asking first from level 2.
void SellSelectedSlot();

/// The tip that the bar shows for a piece.
std::string DetailTip(const Slot& slot);

}  // namespace ChessBoard

namespace GameData {

/// Moves the cell record's window start `minute` minutes earlier and saves the board document.
void SpeedUp(int slotId, int minute);

}  // namespace GameData
