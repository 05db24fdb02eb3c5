#include "events/board_events.h"

namespace ChessBoard {

void MergeTaskCompleted(int) {
  // TODO(unbuilt)
}
void GetSeasonRankReward() {
  // TODO(unbuilt)
}

}  // namespace ChessBoard
