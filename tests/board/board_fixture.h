// A started game on the merge board with a board of the test's own, and the checks that every board test shares.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/slot.h"
#include "engine/json/json.h"
#include "support/harness.h"

namespace board_test {

/// A cell record as the board document stores it.
Json Piece(int id, int mask = 0, int64_t cdT = -1, int total = 0, int round = -1);

class BoardTest : public ::testing::Test {
 protected:
  /// Starts a new player's game whose board holds exactly `pieces` by slot id, and opens the board. `prepare` may
  /// change the stored documents first.
  void StartBoard(const std::map<int, Json>& pieces, const std::function<void(test::Harness&)>& prepare = {});
  /// Closes the windows on the screen, the topmost first, through their close buttons.
  static void CloseWindows(test::Harness& harness);
  /// From the town, past the start's notices, onto the board.
  void EnterBoard();
  /// Stops the game as a kill would and starts it again on the board.
  void Restart();

  static Slot& Cell(int slotId);
  /// The record in the running game's board document.
  static Json Record(int slotId);
  /// The piece id in the record; -1 for an empty cell.
  static int IdAt(int slotId);

  void Tap(int slotId) { harness.Tap("cell:" + std::to_string(slotId)); }
  void Drag(int from, int to) { harness.Drag("cell:" + std::to_string(from), "cell:" + std::to_string(to)); }

  /// The cell records, the piece views and the index of unlocked pieces agree; no view stands in two cells, and the
  /// stored board is the one in memory.
  void ExpectConsistent();
  /// A text shown anywhere on the screen, a floating tip for one.
  static bool Shows(std::string_view text);
  /// The sounds played since the last call.
  std::vector<std::string> Sounds();
  /// Once the motions are over, every shown piece rests on its own cell.
  void ExpectSettled();

  test::Harness harness;
};

}  // namespace board_test
