// Bingo in the week slot: its opening and its end.
#pragma once

namespace UIManager {

/// Starts (making its node the first time) or ends bingo; a bingo whose every card is played shows nothing.
void SetBingoActive(bool active);

}  // namespace UIManager

namespace BingoWeek {
inline constexpr const char* kPrefix = "Bingo";
}  // namespace BingoWeek

namespace GameData {

/// Ends bingo without paying anything, emptying its node.
void ReceiveAllBingoReward();

}  // namespace GameData
