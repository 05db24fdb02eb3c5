// The floor tower's widget on the board's event bar.
#pragma once

namespace FloorWidget {
inline constexpr const char* kName = "floorWidget";
/// The reward bubble under the widget.
inline constexpr const char* kBubble = "floorRewardBtn";
/// The points that round `round` of the bubble takes.
int RoundTarget(int round);
/// Shows the bubble, serving the floor, or hides it.
void ShowBubble(bool shown);
}  // namespace FloorWidget

namespace ChessBoard {

/// The floor reached, its points and the round's reward bar.
void RefreshFloorProgress();
/// The points just gained rise above the reward button.
void ShowFloorRewardTip(int value);

}  // namespace ChessBoard
