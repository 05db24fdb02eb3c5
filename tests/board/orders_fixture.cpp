#include "orders_fixture.h"

#include "board/chess_board.h"
#include "engine/platform/probe.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace orders_test {

void OrdersTest::EnterBoard(const std::function<void(test::Harness&)>& prepare) {
  harness.NewSave();
  if (prepare) prepare(harness);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  CloseWindows();
  harness.Tap("enterCookBtn");
  harness.Wait(3);
  ASSERT_TRUE(ChessBoard::Started());
}

void OrdersTest::CloseWindows() {
  // The offers and notices that a level brings at the start, one after another.
  for (int guard = 0; guard < 10 && !UIManager::OpenWindowNames().empty(); ++guard) {
    const std::string name = UIManager::OpenWindowNames().back();
    if (ui::BaseWindow* window = UIManager::FindWindow(name)) window->CloseWindow();
    harness.Wait(1);
  }
  // An event's notice starts its tutorial as it closes; these tests pass it by.
  if (GuidePage::isGuiding()) GuidePage::StopStep();
}

void OrdersTest::PutPiece(int cell, int id) {
  harness.SetDocument("board", "/Slot/" + std::to_string(cell),
                      Json::Object({{"id", id}, {"mask", 0}, {"cdT", 0}, {"total", 0}, {"round", 0}, {"pt", false}}));
}

void OrdersTest::ClearBoard() {
  Json slots = Json::Array();
  for (int cell = 0; cell < ChessBoard::kMaxRow * ChessBoard::kMaxColumn; ++cell) slots.Push(Json::Object());
  harness.SetDocument("board", "/Slot", slots);
}

bool OrdersTest::Shows(std::string_view text) {
  for (const std::string& shown : engine::probe::ShownTexts()) {
    if (shown == text) return true;
  }
  return false;
}

}  // namespace orders_test
