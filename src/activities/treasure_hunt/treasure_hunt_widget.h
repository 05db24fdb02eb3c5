// The treasure hunt's widget on the board's event bar.
#pragma once

namespace TreasureHuntWidget {
inline constexpr const char* kName = "treasureHuntWidget";
}  // namespace TreasureHuntWidget

namespace ChessBoard {

/// The pass step reached and its points.
void RefreshTreasureHuntProgress();

}  // namespace ChessBoard
