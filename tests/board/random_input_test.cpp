// Whatever a player does, the board's records, its piece views and the index of its pieces agree.
#include <random>
#include <vector>

#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/save/game_data.h"
#include "engine/platform/probe.h"

namespace board_test {
namespace {

class RandomInputTest : public BoardTest {};

/// A board with producers, a chest, tools, a currency, pairs to merge, bubbles, locked and hidden pieces and room to
/// spare.
std::map<int, Json> Mixed() {
  std::map<int, Json> board;
  // Potatoes from their third level on leave bubbles behind one merge in five.
  const int pieces[] = {3,   3,    303,  100,  100,  101,  101,  102,  200, 200,  201,  201,  202, 202,  203,  203, 400,
                        400, 1000, 2000, 2000, 4100, 4300, 4400, 2800, 903, 1700, 1701, 1700, 600, 4600, 6900, 7000};
  int slot = 8;
  for (const int id : pieces) board[slot++] = Piece(id);
  for (int hidden = 49; hidden < 56; ++hidden) board[hidden] = Piece(100 + hidden % 3, 2);
  for (int locked = 42; locked < 46; ++locked) board[locked] = Piece(100 + locked % 2, 1);
  // Bubbles early and late in their lives.
  const int64_t now = test::kDefaultStart;
  board[41] = Piece(202, 0, now - 5);
  board[46] = Piece(103, 0, now - 40);
  board[47] = Piece(203, 0, now - 55);
  return board;
}

TEST_F(RandomInputTest, AnySequenceOfTapsAndDragsKeepsTheBoardWhole) {
  StartBoard(Mixed(), [](test::Harness& h) {
    // Bubbles and storage are open; the story order, whose town button would stand over the board, is not.
    h.SetDocument("player", "/Level", 4);
    h.SetDocument("player", "/Energy", 400);
    // The side tutorials have been seen: they would narrow the taps to their own.
    h.SetDocument("player", "/SideGuide", 0x3fff);
    // A full storage then says so, instead of offering the VIP pack, whose window is not built yet.
    h.SetDocument("player", "/VipPack", test::kDefaultStart + 86400);
  });
  std::mt19937 random(20270301);
  const auto cell = [&] { return static_cast<int>(random() % 63); };
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const int action = static_cast<int>(random() % 10);
    const int from = cell();
    try {
      if (action < 2) {
        Tap(from);
      } else if (action < 4) {
        // Select, then use.
        Tap(from);
        Tap(from);
      } else if (action < 6) {
        Drag(from, cell());
      } else if (action < 8) {
        // Most drags of a player aim at an equal piece.
        std::vector<int> equal;
        for (int other = 0; other < 63; ++other) {
          if (other != from && IdAt(other) >= 0 && IdAt(other) == IdAt(from)) equal.push_back(other);
        }
        Drag(from, equal.empty() ? cell() : equal[random() % equal.size()]);
      } else if (action == 8) {
        harness.Drag("cell:" + std::to_string(from), "inventoryBtn");
      } else {
        // A touch that lets go off the board, or a pause that lets timers and bubbles run.
        if (random() % 2) {
          harness.Drag("cell:" + std::to_string(from), "375,140");
        } else {
          // Mostly short, so that bubbles live on into the next steps; now and then long enough for them to burst.
          harness.Wait(static_cast<double>(random() % 4 ? random() % 10 : 60 + random() % 30));
        }
      }
    } catch (const test::HarnessError& error) {
      FAIL() << error.what() << "\n" << harness.Screen().Dump();
    }
    // A select chest's choice or an offer may have opened; the player closes it.
    CloseWindows(harness);
    ExpectConsistent();
    if (HasFailure()) return;
  }
  ExpectSettled();
}

}  // namespace
}  // namespace board_test
