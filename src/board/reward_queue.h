// The reward queue: board pieces granted outside a production or a merge wait in the board document's "Reward", and
// the reward button puts the newest on the first free cell. While card packs wait, the button opens them first.
#pragma once

namespace ChessBoard {

void RefreshCardRewardButton();
/// The reward button as the queue now stands, at once; `RefreshRewardButton` waits for a tap's commit.
void ShowRewardButton();
/// Puts entry `index` of the queue on the first free cell.
void CollectReward(int index);

}  // namespace ChessBoard
