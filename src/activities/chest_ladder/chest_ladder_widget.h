// The chest ladder's widget on the board's event bar: the points towards the next key of fifty.
#pragma once

namespace ChestLadderWidget {
inline constexpr const char* kName = "chestActivityWidget";
}  // namespace ChestLadderWidget

namespace ChessBoard {

void RefreshChestActivityProgress();

}  // namespace ChessBoard
