// A started game on the board, for the tests of the order bar, the selected-piece bar and the board's pages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/json/json.h"
#include "support/harness.h"

namespace orders_test {

class OrdersTest : public ::testing::Test {
 protected:
  /// Starts a new player's game on the board; `prepare` may change the stored documents first.
  void EnterBoard(const std::function<void(test::Harness&)>& prepare = {});
  /// Closes whatever windows the start has opened.
  void CloseWindows();
  /// Places a free piece in a cell, as the stored board would hold it. Only while stopped.
  void PutPiece(int cell, int id);
  /// Empties the stored board's cells. Only while stopped.
  void ClearBoard();

  /// Texts shown anywhere on the screen.
  static bool Shows(std::string_view text);

  test::Harness harness;
};

}  // namespace orders_test
