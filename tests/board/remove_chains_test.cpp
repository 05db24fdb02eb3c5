// Taking every piece of an ended event's chains out of the game.
#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/save/game_data.h"
#include "support/harness.h"

namespace board_test {
namespace {

class RemoveChainsTest : public BoardTest {};

TEST_F(RemoveChainsTest, EveryPieceOfTheChainGoesFromTheBoardTheOrdersTheStorageAndTheQueue) {
  // The chain's pieces stand on the board free, locked (mask 1) and hidden (mask 2); the piece in
  // cell 27 belongs to another chain and must stay.
  StartBoard({{24, Piece(6000)}, {25, Piece(6001, 1)}, {26, Piece(6002, 2)}, {27, Piece(100)}}, [](test::Harness& h) {
    // The chain's piece stands on both sides of 501, so the queue has to close up around the one
    // that is kept.
    h.SetDocument("board", "/Reward", Json::Array({6000, 501, 6000}));
    h.SetDocument("board", "/Inventory/2", Piece(6002));
    const Json rewards =
        Json::Array({Json::Object({{"id", 6001}, {"count", 1}}), Json::Object({{"id", 6001}, {"count", 2}})});
    h.SetDocument("board", "/Order", Json::Array({Json::Object({{"goods", Json::Array({101})}, {"reward", rewards}})}));
  });
  // Selecting a doomed piece first gives the removal a selection to clear.
  Tap(24);
  ASSERT_EQ(ChessBoard::Board().selectedSlot, &Cell(24));
  // A chain's number is the id divided by 100: 60 takes 6000, 6001 and 6002 and leaves 100 and
  // 501.
  ChessBoard::RemoveAllChess({60});
  for (const int slot : {24, 25, 26}) EXPECT_EQ(IdAt(slot), -1) << slot;
  EXPECT_EQ(IdAt(27), 100);
  EXPECT_EQ(ChessBoard::Board().selectedSlot, nullptr) << "the emptied cell is no longer selected";
  const Json board = harness.Get("board");
  EXPECT_EQ(board["Reward"], Json::Array({501}));
  // The storage keeps its place 2; only the piece in it is gone.
  EXPECT_FALSE(board["Inventory"][2].Has("id"));
  EXPECT_EQ(board["Order"][0]["reward"], Json::Array({Json::Object({{"id", 6001}, {"count", 2}})}));
  ExpectConsistent();
  // The emptied cells forget the sand and the lock: the next piece there is free.
  for (const int slot : {25, 26}) {
    EXPECT_TRUE(Cell(slot).isUnlock());
    // Piece 100 is dragged here and back again below, so that the second pass also finds it in
    // cell 27.
    Drag(27, slot);
    EXPECT_EQ(IdAt(slot), 100);
    EXPECT_TRUE(Cell(slot).isUnlock());
    Drag(slot, 27);
  }
  ExpectConsistent();
}

TEST_F(RemoveChainsTest, ARemovalUnderTheFingerEndsTheTouch) {
  StartBoard({{24, Piece(6000)}});
  harness.Tap("cell:24");
  // The tap has already let go, so the state of a drag in progress is set by hand. Afterwards -1
  // stands for no cell held.
  ChessBoard::Board().selectedMoveIndex = 24;
  ChessBoard::Board().isDrag = true;
  ChessBoard::RemoveAllChess({60});
  EXPECT_EQ(ChessBoard::Board().selectedMoveIndex, -1);
  EXPECT_FALSE(ChessBoard::Board().isDrag);
  ExpectConsistent();
}

TEST_F(RemoveChainsTest, BeforeTheBoardIsShownOnlyTheDocumentChanges) {
  harness.NewSave();
  Json slots = Json::Array();
  for (int slot = 0; slot < 63; ++slot) slots.Push(slot == 5 ? Piece(6000) : Json::Object());
  harness.SetDocument("board", "/Slot", slots);
  harness.SetDocument("board", "/Reward", Json::Array({6000, 501}));
  harness.SetDocument("board", "/Inventory/1", Piece(6001));
  harness.SetDocument(
      "board", "/Order",
      Json::Array({Json::Object(
          {{"goods", Json::Array({101})}, {"reward", Json::Array({Json::Object({{"id", 6002}, {"count", 1}})})}})}));
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  ASSERT_FALSE(ChessBoard::Started());
  // The game runs but the board has not been entered, so the removal has to work from the
  // documents alone.
  ChessBoard::RemoveAllChess({60});
  harness.Frames(1);
  const Json board = harness.Get("board");
  EXPECT_FALSE(board["Slot"][5].Has("id"));
  EXPECT_EQ(board["Reward"], Json::Array({501}));
  EXPECT_FALSE(board["Inventory"][1].Has("id"));
  EXPECT_TRUE(board["Order"][0]["reward"].Empty());
  EXPECT_FALSE(ChessBoard::Started()) << "the removal builds nothing of the board";
}

}  // namespace
}  // namespace board_test
