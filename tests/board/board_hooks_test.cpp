// What the board tells the features: a paid production raises its hook once, with its cost multiple, and a free one
// raises nothing; what a feature drops in the tap is stored before anything of it shows.
#include "board/board_hooks.h"

#include <vector>

#include "board/board_drops.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board_fixture.h"
#include "engine/storage/stored_settings.h"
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

/// A feature of the test's own that drops a piece on every paid production while it runs, as the board events do:
/// the piece beside the producer and a showing of its own.
struct Dropper {
  bool running = false;
  Slot* target = nullptr;
  bool shown = false;
};

Dropper& Drops() {
  static Dropper dropper;
  return dropper;
}

constexpr int kDropped = 1702;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankLater, [](const BoardHooks::PaidProduction& made) {
  if (!Drops().running) return;
  Drops().target = ChessBoard::DropBeside(made.source, kDropped);
  ChessBoard::ShowAfterCommit([] { Drops().shown = true; });
});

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

TEST_F(BoardHooksTest, ATapsDropsAreInTheSaveAtItsCommitAndShowOnlyAfterIt) {
  struct Case {
    const char* name;
    bool fullBoard;  ///< Room for the product only: the drop waits in the reward queue.
  };
  for (const Case c : {Case{"beside the producer", false}, Case{"into the queue of a full board", true}}) {
    SCOPED_TRACE(c.name);
    std::map<int, Json> pieces = {{24, Piece(kBag)}};
    for (int slot = 0; c.fullBoard && slot < 63; ++slot) {
      if (slot != 24 && slot != 17) pieces.emplace(slot, Piece(1900 + slot % 2));
    }
    StartBoard(pieces);
    Tap(24);
    Drops() = {.running = true};
    // The first commit after the release, as a kill right after it would leave the save.
    Json board;
    bool shownAtCommit = true;
    bool pieceShownAtCommit = true;
    bool buttonShownAtCommit = true;
    engine::StoredSettings::SetCommitObserver([&] {
      if (board.Exists()) return;
      board = harness.Get("board");
      shownAtCommit = Drops().shown;
      pieceShownAtCommit = Drops().target && Drops().target->chess->Root().Active();
      buttonShownAtCommit = ChessBoard::Widgets().rewardBtn.Active();
    });
    Tap(24);
    engine::StoredSettings::SetCommitObserver({});
    Drops().running = false;
    ASSERT_TRUE(board.Exists());
    EXPECT_FALSE(shownAtCommit) << "the feature's showing waits for the commit";
    EXPECT_TRUE(Drops().shown) << "and has run once the tap has been answered";
    if (c.fullBoard) {
      ASSERT_EQ(Drops().target, nullptr);
      ASSERT_GE(board["Reward"].Size(), 1);
      EXPECT_EQ(board["Reward"][board["Reward"].Size() - 1].Int(), kDropped);
      EXPECT_FALSE(buttonShownAtCommit) << "the reward button shows the queued drop after the commit";
      EXPECT_TRUE(ChessBoard::Widgets().rewardBtn.Active());
    } else {
      ASSERT_NE(Drops().target, nullptr);
      EXPECT_EQ(board["Slot"][Drops().target->slotId]["id"].Int(), kDropped);
      EXPECT_FALSE(pieceShownAtCommit) << "the dropped piece arrives after the commit";
      EXPECT_TRUE(Drops().target->chess->Root().Active());
    }
    ExpectConsistent();
    harness.Stop();
  }
}

}  // namespace
}  // namespace board_test
