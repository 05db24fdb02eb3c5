// The idle hint: when it comes, which pair it shows first, and the storage hint on a full board.
#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/save/game_data.h"
#include "support/harness.h"

namespace board_test {
namespace {

class MergeHintTest : public BoardTest {
 protected:
  static void Level(test::Harness& h, int level) { h.SetDocument("player", "/Level", level); }

  /// Whether the piece of a cell moves or swells over the next three seconds, as the hints make it between rests.
  bool Nudged(int slotId) {
    const Chess& chess = *Cell(slotId).chess;
    const Vec2 place = chess.icon.WorldPosition();
    const Vec2 size = chess.icon.Scale();
    bool moved = false;
    for (int frame = 0; frame < 180 && !moved; ++frame) {
      harness.Frames(1);
      moved = (chess.icon.WorldPosition() - place).Length() > 0.5f || (chess.icon.Scale() - size).Length() > 0.01f;
    }
    return moved;
  }
};

TEST_F(MergeHintTest, TheHintComesOneTickAfterTheLastActionBelowLevelThreeAndThreeFromIt) {
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    StartBoard({{24, Piece(101)}, {26, Piece(101)}}, [&](test::Harness& h) { Level(h, level); });
    Tap(24);
    EXPECT_EQ(ChessBoard::Board().findMergeTipsTime, level < 3 ? 1 : 3);
    // The one-second tick comes within a second of the tap, and then every second.
    harness.Wait(1.05);
    EXPECT_EQ(ChessBoard::Board().findMergeTipsTime <= 0, level < 3);
    harness.Wait(2);
    EXPECT_LE(ChessBoard::Board().findMergeTipsTime, 0) << "the hint shows";
    harness.Stop();
  }
}

TEST_F(MergeHintTest, ALockedPieceWithAFreePartnerIsHintedBeforeAFreePair) {
  // Past the beginners' pointers, so that only pairs are hinted.
  const auto prepare = [](test::Harness& h) { Level(h, 11); };
  // Seashells: no order of that level wants them, and a piece that an order wants is no first of a pair.
  StartBoard({{0, Piece(1701)}, {1, Piece(1701)}, {30, Piece(1702, 1)}, {40, Piece(1702)}}, prepare);
  harness.Wait(4);
  ASSERT_FALSE(Cell(40).isInOrder());
  EXPECT_TRUE(Nudged(30));
  EXPECT_TRUE(Nudged(40));
  EXPECT_FALSE(Nudged(0));
  harness.Stop();

  // A free pair at the top of its chain is no pair; the next one is.
  StartBoard({{0, Piece(1708)}, {1, Piece(1708)}, {30, Piece(1701)}, {40, Piece(1701)}}, prepare);
  harness.Wait(4);
  EXPECT_TRUE(Nudged(30));
  EXPECT_FALSE(Nudged(0));
}

TEST_F(MergeHintTest, OnAFullBoardTheHighestFreeProductIsHintedForStorage) {
  std::map<int, Json> full;
  // Nothing pairs: every piece is a different one, and the best product is the locked one's lower neighbour.
  const int ids[] = {100, 200, 300, 400, 500, 700, 800, 1000, 1200, 1300, 1500, 1700, 1900};
  for (int slot = 0; slot < 63; ++slot) full[slot] = Piece(ids[slot % 13] + slot / 13, slot % 2 == 1 ? 1 : 0);
  full[20] = Piece(110);
  full[21] = Piece(111, 1);
  StartBoard(full, [](test::Harness& h) { Level(h, 11); });
  harness.Wait(4);
  EXPECT_TRUE(Nudged(20)) << "the highest free product";
  EXPECT_FALSE(Nudged(21)) << "a locked piece cannot go into storage";
}

}  // namespace
}  // namespace board_test
