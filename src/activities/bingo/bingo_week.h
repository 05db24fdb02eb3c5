// Bingo in the week slot: its opening and its end.
#pragma once

#include <string_view>

namespace UIManager {

/// Starts (making its node the first time) or ends bingo; a bingo whose every card is played shows nothing.
void SetBingoActive(bool active);

}  // namespace UIManager

namespace BingoWeek {
inline constexpr const char* kPrefix = "Bingo";
/// The bingo page, which its end takes down; the end's notice comes after.
inline constexpr std::string_view kWindows[] = {"BingoPage"};
/// The main screen's bingo button, its copy on the board and the board's widget.
void ShowButtons(bool shown);
}  // namespace BingoWeek

namespace GameData {

/// Ends bingo without paying anything, emptying its node.
void ReceiveAllBingoReward();

}  // namespace GameData
