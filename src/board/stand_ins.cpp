// Stand-ins for the order bar and the selected-piece bar, until they are built. Delete this file when the real ones
// land.
#include <functional>

#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "board/orders/taking_goods.h"
#include "board/selected_bar/selected_bar.h"
#include "board/slot.h"
#include "core/save/game_data.h"

void OrderController::Init() {
  // TODO(unbuilt)
}
void OrderController::IssueStarterOrder() {
  // TODO(unbuilt)
}
void OrderController::IssueRandomOrder() {
  // TODO(unbuilt)
}
void OrderController::RefreshTaskList() {
  // TODO(unbuilt)
}
Order* OrderController::FindCompleteOrder() {
  // TODO(unbuilt)
  return nullptr;
}
bool OrderController::CheckChessExistOrderList(int id) {
  // TODO(unbuilt)
  for (const Json& order : GameData::ChessBoard()["Order"].Items()) {
    for (const int good : order["goods"].Ints()) {
      if (good == id) return true;
    }
  }
  return false;
}
bool OrderController::CheckChessExistCompletedOrder(int) {
  // TODO(unbuilt)
  return false;
}
void OrderController::RefreshReward(bool, int) {
  // TODO(unbuilt)
}
void OrderController::CheckPushOrder(int) {
  // TODO(unbuilt)
}

namespace ChessBoard {

void RefreshTaskList() {
  // TODO(unbuilt)
  OrderController::RefreshTaskList();
  for (Slot* slot : Board().slots) {
    slot->ChangeTaskComplete(slot->isUnlock() && !slot->isEmpty() &&
                             OrderController::CheckChessExistOrderList(slot->id()));
  }
}
void CheckOrderChess(int) {
  // TODO(unbuilt)
}
void UpdateDetailInfo(Slot*) {
  // TODO(unbuilt)
}
void RefreshCountDown(Slot&, bool) {
  // TODO(unbuilt)
}

}  // namespace ChessBoard

namespace GameData {

void RemoveOrder(int) {
  // TODO(unbuilt)
}
void UpdateSpecialOrder() {
  // TODO(unbuilt)
}

}  // namespace GameData
