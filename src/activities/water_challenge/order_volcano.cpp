#include "activities/water_challenge/order_volcano.h"

namespace OrderVolcano {

bool Active() {
  // TODO(unbuilt)
  return false;
}

bool Completed() {
  // TODO(unbuilt)
  return false;
}

bool CheckChessExistOrderList(int) {
  // TODO(unbuilt)
  return false;
}

void CheckOrderVolcanoState() {
  // TODO(unbuilt)
}

}  // namespace OrderVolcano

namespace ChessBoard {

void CheckVolcanoOrderState() {
  // TODO(unbuilt)
}

}  // namespace ChessBoard
