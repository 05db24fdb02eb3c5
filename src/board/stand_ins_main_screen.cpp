// Stand-ins for what the main screen asks of the board and the order bar, until they are built. Whatever the board
// defines itself goes from here.
#include "board/chess_board.h"
#include "board/orders/order_controller.h"

void OrderController::RefreshAllOrderAni(bool) {}
void OrderController::StopAllOrderAni() {}
void OrderController::IssueCommunityOrder() {}
bool OrderController::FirstOrderCompleted() { return false; }
ui::ScrollViewNevigation* OrderController::Scroll() { return nullptr; }
