// The hamburger exchange's widget on the board's event bar.
#pragma once

namespace HamburgerWidget {
inline constexpr const char* kName = "hamburgWidget";
/// The reward bubble under the widget.
inline constexpr const char* kBubble = "hamburgRewardBtn";
/// The points that round `round` of the bubble takes.
int RoundTarget(int round);
/// Shows the bubble, serving the hamburger week, or hides it.
void ShowBubble(bool shown);
}  // namespace HamburgerWidget

namespace ChessBoard {

/// The points held and the round's reward bar.
void RefreshHamburgProgress();
/// The points just gained rise above the reward button.
void ShowHamburgRewardTip(int value);

}  // namespace ChessBoard
