// Stand-ins for the board and the order bar, until they are built. Delete this file when the real ones land.
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"

void ChessBoard::RefreshRewardButton() {
  // TODO(unbuilt)
}
void ChessBoard::CoinTaskCompleted(int) {
  // TODO(unbuilt)
}
void ChessBoard::GemTaskCompleted(int) {
  // TODO(unbuilt)
}
void ChessBoard::ShowOneDayTaskTip(int) {
  // TODO(unbuilt)
}

void OrderController::IssueStarterOrder() {
  // TODO(unbuilt)
}
void OrderController::IssueRandomOrder() {
  // TODO(unbuilt)
}

namespace GameData {

void RemoveOrder(int) {
  // TODO(unbuilt)
}
void UpdateSpecialOrder() {
  // TODO(unbuilt)
}

}  // namespace GameData
