// The floor tower's widget on the board's event bar.
#pragma once

namespace FloorWidget {
inline constexpr const char* kName = "floorWidget";
}  // namespace FloorWidget

namespace ChessBoard {

/// The floor reached, its points and the round's reward bar.
void RefreshFloorProgress();
/// The points just gained rise above the reward button.
void ShowFloorRewardTip(int value);

}  // namespace ChessBoard
