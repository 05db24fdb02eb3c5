// What the board tells the features: a paid production raises its hook once, with its cost multiple, and a free one
// raises nothing.
#include "board/board_hooks.h"

#include <vector>

#include "board/chess_board.h"
#include "board_fixture.h"
#include "support/harness.h"

namespace board_test {
namespace {

constexpr int kBag = 3;

/// Every paid production heard since the test began: its cost multiple and its product.
std::vector<std::pair<int, int>>& Heard() {
  static std::vector<std::pair<int, int>> heard;
  return heard;
}

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankLater,
              [](const BoardHooks::PaidProduction& made) { Heard().emplace_back(made.costMultiple, made.product); });

class BoardHooksTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Heard().clear();
  }
  void Produce(int slot) {
    if (ChessBoard::Board().selectedSlot != &Cell(slot)) Tap(slot);
    Tap(slot);
  }
};

TEST_F(BoardHooksTest, APaidProductionIsHeardOnceWithItsCostMultiple) {
  for (const int costMultiple : {0, 2}) {
    SCOPED_TRACE(costMultiple);
    Heard().clear();
    StartBoard({{24, Piece(kBag)}}, [&](test::Harness& h) { h.SetDocument("board", "/CostMultiple", costMultiple); });
    Produce(24);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].first, costMultiple);
    EXPECT_EQ(Heard()[0].second, IdAt(17));
    harness.Stop();
  }
}

TEST_F(BoardHooksTest, AProductionInTheStopwatchsFreePeriodIsHeardByNoFeature) {
  StartBoard({{24, Piece(kBag)}},
             [](test::Harness& h) { h.SetDocument("board", "/Stopwatch", test::kDefaultStart + 600); });
  Produce(24);
  EXPECT_NE(IdAt(17), -1);
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace board_test
