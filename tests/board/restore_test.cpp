// The board comes back from its document as it was left: pieces, states, timers and bubbles.
#include "board/board_document.h"
#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "support/harness.h"

namespace board_test {
namespace {

class RestoreTest : public BoardTest {};

int64_t Start() { return test::kDefaultStart; }

TEST_F(RestoreTest, PiecesComeBackInTheirStatesWithTheirTimers) {
  StartBoard({
      {10, Piece(102, 0, Start() - 10)},       // a bubble, 10 s into its life
      {11, Piece(102)},                        // the same piece without a timer is a free piece
      {12, Piece(2800, 0, Start() - 5)},       // a chest that is opening
      {13, Piece(2800)},                       // a chest that waits to be opened
      {14, Piece(3, 0, Start() - 30, 3, 0)},   // a producer in its window, not charging
      {15, Piece(3, 0, Start() - 30, 40, 0)},  // a producer that is charging
      {16, Piece(100, 1)},
      {17, Piece(100, 2)},
      {18, Piece(9999)},  // no such piece
  });
  EXPECT_TRUE(Cell(10).isBubble());
  EXPECT_TRUE(Cell(10).chess->isCoolDown);
  EXPECT_FALSE(Cell(10).chess->clock.Active());
  EXPECT_EQ(Record(10)["mask"].Int(), 0);
  EXPECT_TRUE(Cell(11).isUnlock());
  EXPECT_FALSE(Cell(11).chess->isCoolDown);
  EXPECT_EQ(Cell(12).specialBoxState(), Chess::SpecialBoxState::Opening);
  EXPECT_TRUE(Cell(12).chess->clock.Active());
  EXPECT_EQ(Cell(13).specialBoxState(), Chess::SpecialBoxState::WaitOpen);
  EXPECT_TRUE(Cell(13).chess->boxLock.Active());
  EXPECT_TRUE(Cell(14).chess->isCoolDown);
  EXPECT_FALSE(Cell(14).chess->clock.Active());
  EXPECT_TRUE(Cell(15).isCharge());
  EXPECT_TRUE(Cell(15).chess->clock.Active());
  EXPECT_TRUE(Cell(16).isLocked());
  EXPECT_TRUE(Cell(16).chess->halfMask.Active());
  EXPECT_TRUE(Cell(17).isHidden());
  EXPECT_TRUE(Cell(17).chess->fullMask.Active());
  EXPECT_TRUE(Cell(18).isEmpty());
  EXPECT_FALSE(Record(18).Has("id"));
  // The bubble's life runs on from its stored birth: 60 s in all.
  harness.Wait(30);
  EXPECT_TRUE(Cell(10).isBubble());
  harness.Wait(20);
  EXPECT_EQ(IdAt(10), 5600);
  EXPECT_TRUE(Cell(10).isUnlock());
  ExpectConsistent();
}

TEST_F(RestoreTest, AStopAndAStartLeaveTheBoardAsItWas) {
  StartBoard({{24, Piece(3)}, {30, Piece(100)}, {31, Piece(100)}, {40, Piece(102, 0, Start() - 20)}});
  Tap(24);
  Tap(24);
  Tap(24);
  Drag(30, 31);
  harness.Wait(2);
  const Json before = harness.Get("board", "/Slot");
  Restart();
  EXPECT_EQ(GameData::ChessBoard()["Slot"], before);
  EXPECT_TRUE(Cell(40).isBubble());
  EXPECT_TRUE(Cell(40).chess->isCoolDown);
  EXPECT_TRUE(Cell(24).chess->isCoolDown) << "the producer's window runs on";
  EXPECT_EQ(IdAt(31), 101);
  ExpectConsistent();
  ExpectSettled();
}

TEST_F(RestoreTest, AProducerSavedAtItsLimitWithoutAWindowRechargesAfterTheStart) {
  StartBoard({{24, Piece(3, 0, 0, 40, 1)}});
  harness.Wait(2);
  EXPECT_EQ(Record(24)["total"].Int(), 0);
  EXPECT_FALSE(Cell(24).chess->isCoolDown);
  EXPECT_FALSE(Cell(24).isCharge());
  ExpectConsistent();
}

TEST_F(RestoreTest, TimerStampsBeyond2038AreReadInFull) {
  const int64_t late = int64_t{1} << 32;
  StartBoard({{24, Piece(3, 0, late, 40, 0)}});
  EXPECT_EQ(GameData::TimerStart(Record(24)), late);
  EXPECT_GT(Cell(24).TimeLeft(), 0);
}

}  // namespace
}  // namespace board_test
