// What the live events give the board controller.
#pragma once

namespace ChessBoard {

/// The season pass's merge task counts a merge into `id`.
void MergeTaskCompleted(int id);
/// Once a day, the daily rank reward of the season; on leaving the board.
void GetSeasonRankReward();

}  // namespace ChessBoard
