// Automatic producers wait until an operation has placed its own pieces, and a replaced piece leaves the index.
#include "board/chess_board.h"
#include "board_fixture.h"

namespace board_test {
namespace {

constexpr int kOrangeTree = 903;

class OperationOrderTest : public BoardTest {
 protected:
  /// A full board of pieces that nothing merges with, and the given ones.
  static std::map<int, Json> Full(std::map<int, Json> pieces) {
    for (int slot = 0; slot < 63; ++slot) pieces.emplace(slot, Piece(slot % 2 ? 1700 : 1900));
    return pieces;
  }
};

TEST_F(OperationOrderTest, TheCellThatASpentToolFreesTakesTheSplitsSecondPiece) {
  StartBoard(Full({{17, Piece(kOrangeTree)}, {24, Piece(4101)}, {25, Piece(107)}}));
  Drag(24, 25);
  EXPECT_EQ(IdAt(25), 106);
  EXPECT_EQ(IdAt(24), 106) << "the second half, not an orange";
  ExpectConsistent();
}

TEST_F(OperationOrderTest, AChosenPieceReplacesItsSelectChestInTheIndex) {
  StartBoard({{24, Piece(3000)}});
  Tap(24);
  ChessBoard::SelectChess(1);
  EXPECT_NE(IdAt(24), 3000);
  EXPECT_EQ(Chess::Count(3000), 0);
  EXPECT_EQ(Chess::Count(IdAt(24)), 1);
  ExpectConsistent();
}

}  // namespace
}  // namespace board_test
