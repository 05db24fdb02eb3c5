/*
 * Edits the order records in place: the Json values are handles into the board document, so a
 * setter called on one changes the saved data. The three editing functions end with SaveBoard,
 * while the filling and repair in Orders() wait for a later save.
 */
#include "board/orders/order_save.h"

#include "board/orders/order_controller.h"
#include "core/save/game_data.h"

namespace GameData {

namespace {

Json FreeOrder() { return Json::Object({{"customer", ""}, {"goods", Json::Array()}, {"reward", Json::Array()}}); }

}  // namespace

Json Orders() {
  const Json board = ChessBoard();
  Json orders = board.Ensure("Order", Json::Array());
  while (orders.Size() < OrderController::kSlotCount) orders.Push(FreeOrder());
  // A slot whose record is no object (a damaged save) is free.
  for (int i = 0; i < orders.Size(); ++i) {
    if (!orders[i].IsObject()) orders.Set(i, FreeOrder());
  }
  return orders;
}

Json OrderRecord(int index) { return Orders()[index]; }

bool OrderActive(int index) { return !OrderRecord(index)["goods"].Empty(); }

void RemoveOrder(int index) {
  const Json record = OrderRecord(index);
  if (!record.IsObject()) return;
  record.Set("customer", "");
  // OrderActive looks at the goods alone, so this is the step that frees the slot.
  record.Ensure("goods", Json::Array()).Clear();
  record.Ensure("reward", Json::Array()).Clear();
  SaveBoard();
}

void AddPushOrder(const Json& goods) {
  // The clone keeps the queued entry apart from the caller's list.
  ChessBoard().Ensure("PushOrder", Json::Array()).Push(goods.Clone());
  SaveBoard();
}

void UpdateSpecialOrder() {
  const Json special = ChessBoard().Ensure("Special");
  special.Set("step", special["step"].Int() + 1);
  special.Set("stage", -1);
  SaveBoard();
}

}  // namespace GameData
