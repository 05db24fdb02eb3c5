// The hamburger exchange's widget on the board's event bar.
#pragma once

namespace HamburgerWidget {
inline constexpr const char* kName = "hamburgWidget";
}  // namespace HamburgerWidget

namespace ChessBoard {

/// The points held and the round's reward bar.
void RefreshHamburgProgress();
/// The points just gained rise above the reward button.
void ShowHamburgRewardTip(int value);

}  // namespace ChessBoard
