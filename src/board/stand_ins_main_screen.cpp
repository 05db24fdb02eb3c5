// Stand-ins for what the main screen asks of the board and the order bar, until they are built. Whatever the board
// defines itself goes from here.
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "board/storage/inventory.h"

void ChessBoard::Build(const engine::Node&) {}
const ChessBoard::Parts& ChessBoard::Widgets() {
  static const Parts none;
  return none;
}
void ChessBoard::UpdateSelectedSeat(Slot*, bool) {}
void ChessBoard::StopFindMergeTipsAni() {}
void ChessBoard::SetFindMergeTipsTime(float) {}
void ChessBoard::SelectChess(int) {}

void OrderController::RefreshAllOrderAni(bool) {}
void OrderController::StopAllOrderAni() {}
void OrderController::IssueCommunityOrder() {}
bool OrderController::FirstOrderCompleted() { return false; }
ui::ScrollViewNevigation* OrderController::Scroll() { return nullptr; }

namespace GameData {
void LockVipInventory() {}
}  // namespace GameData
