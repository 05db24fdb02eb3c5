// The save and the configuration of a new player without a scene: the order bar is not built, so issuing writes the
// board document only, and the board holds no pieces.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"

namespace orders_test {

class SaveTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static Json Board();
  static Json Player();
  /// The goods of order slot `index`.
  static Json Goods(int index);
  /// Puts an order into a slot, as a stored save would hold it.
  static void Place(int index, const Json& goods, int poolIndex = 0);
  /// Empties every slot.
  static void ClearOrders();
  /// The board document as stored.
  static Json StoredBoard();

  std::string folder;
};

}  // namespace orders_test
