// Bingo's widget on the board's event bar: the cells done of the card's 25.
#pragma once

namespace BingoWidget {
inline constexpr const char* kName = "bingoWidget";
}  // namespace BingoWidget

namespace ChessBoard {

void RefreshBingoProgress(int count);

}  // namespace ChessBoard
