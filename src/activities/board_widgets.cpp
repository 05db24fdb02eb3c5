#include "activities/board_widgets.h"

#include "board/chess_board.h"

namespace ChessBoard {

engine::Node lollipopCurrency() {
  // TODO(unbuilt)
  return {};
}
engine::Node balloonCurrency() {
  // TODO(unbuilt)
  return {};
}
engine::Node bubblyCurrency() {
  // TODO(unbuilt)
  return {};
}
engine::Node floorCurrency() {
  // TODO(unbuilt)
  return {};
}
engine::Node lotteryActivityBtn() {
  // TODO(unbuilt)
  return {};
}
engine::Image hamburgCurrency() {
  // TODO(unbuilt)
  return {};
}
engine::Node treasureHuntCurrency() {
  // TODO(unbuilt)
  return {};
}
void TickWaterChallenge() {
  // TODO(unbuilt)
}
}  // namespace ChessBoard
