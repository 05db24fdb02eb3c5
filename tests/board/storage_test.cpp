// Storage: pieces kept off the board with their records, and the VIP row.
#include "board/chess_board.h"
#include "board/storage/inventory.h"
#include "board_fixture.h"
#include "core/save/game_data.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace board_test {
namespace {

// Each test starts a board from given pieces and saved fields, moves pieces by drags and taps as a
// player does, then reads both the live cells and the stored "board" document. A drop on the
// storage button takes the piece out of its cell and puts its record into /Inventory, or into
// /VipInventory while the VIP pack runs; a tap on a stored piece brings it back to the board. An
// empty storage place is recognised by a record without an "id". Level is static so that it can be
// handed to StartBoard as the setup step.
class StorageTest : public BoardTest {
 protected:
  static void Level(test::Harness& h) { h.SetDocument("player", "/Level", 5); }
  // Only performs the drag; a refused piece simply stays in its cell, so the caller has to check
  // where it ended up.
  void Store(int slot) { harness.Drag("cell:" + std::to_string(slot), "inventoryBtn"); }
};

TEST_F(StorageTest, APieceDroppedOnTheButtonMovesWithItsWholeRecordAndComesBack) {
  const int64_t start = test::kDefaultStart;
  // Slot 0 is occupied so that cell 1 is the first free one: the piece leaves cell 24 and must
  // return to cell 1, not to where it came from.
  StartBoard({{0, Piece(1700)}, {24, Piece(3, 0, start - 10, 7, 1)}}, Level);
  const Json record = Record(24);
  Store(24);
  EXPECT_EQ(IdAt(24), -1);
  EXPECT_EQ(harness.Get("board", "/Inventory/0"), record);
  EXPECT_EQ(ChessBoard::Board().selectedSlot, nullptr);
  ExpectConsistent();

  harness.Tap("inventoryBtn");
  harness.Wait(1);
  harness.Tap("InventoryPage/inventoryCell");
  // The first free cell in slot order.
  EXPECT_EQ(Record(1), record);
  EXPECT_TRUE(Cell(1).chess->isCoolDown) << "the producer's window runs on";
  EXPECT_FALSE(harness.Get("board", "/Inventory/0").Has("id"));
  ExpectConsistent();
}

TEST_F(StorageTest, AProducerStoredAtItsLimitWithoutAWindowRechargesWhenItComesBack) {
  StartBoard({{0, Piece(1700)}}, [](test::Harness& h) {
    Level(h);
    // The piece is put straight into storage, so no drag or earlier tick on the board can start
    // its recharge before it is taken out.
    h.SetDocument("board", "/Inventory/0", Piece(3, 0, 0, 40, 1));
  });
  harness.Tap("inventoryBtn");
  harness.Wait(1);
  harness.Tap("InventoryPage/inventoryCell");
  ASSERT_EQ(IdAt(1), 3);
  EXPECT_TRUE(Cell(1).chess->isCoolDown);
  harness.Wait(2);
  EXPECT_EQ(Record(1)["total"].Int(), 0) << "its round starts again on the next tick";
  EXPECT_FALSE(Cell(1).isCharge());
  ExpectConsistent();
}

TEST_F(StorageTest, TheDropRefusesWhatCannotBeStored) {
  const int64_t start = test::kDefaultStart;
  StartBoard({{24, Piece(100)}, {25, Piece(2800, 0, start - 1)}, {26, Piece(102, 0, start - 1)}});
  // Locked, the button says so before a piece is dragged to it.
  EXPECT_TRUE(ChessBoard::Widgets().inventoryLock.Shown());
  Store(24);
  EXPECT_TRUE(Shows("3级解锁"));
  EXPECT_EQ(IdAt(24), 100);
  // Its page, opened all the same, tells when it opens instead of inviting the drag.
  harness.Tap("inventoryBtn");
  harness.Wait(0.5);
  EXPECT_TRUE(Shows("仓库3级解锁，到时把棋子拖到仓库按钮就能存放"));
  EXPECT_FALSE(Shows("拖动棋子到仓库按钮即可存放，点击取出"));
  harness.Stop();
  // The second start uses level 5, past the unlocking level 3, so the refusals that follow come
  // from the pieces' own state and not from the lock.
  StartBoard({{25, Piece(2800, 0, start - 1)}, {26, Piece(102, 0, start - 1)}}, Level);
  EXPECT_FALSE(ChessBoard::Widgets().inventoryLock.Shown());
  Store(25);
  EXPECT_TRUE(Shows("正在解锁"));
  EXPECT_EQ(IdAt(25), 2800);
  Store(26);
  EXPECT_EQ(IdAt(26), 102);
  EXPECT_FALSE(harness.Get("board", "/Inventory/0").Has("id"));
  ExpectConsistent();
  harness.Tap("inventoryBtn");
  harness.Wait(0.5);
  EXPECT_TRUE(Shows("拖动棋子到仓库按钮即可存放，点击取出")) << "unlocked, it asks for the drag";
}

TEST_F(StorageTest, MoreCellsCostMoreAndStopAtTwentyEight) {
  struct Case {
    int cells;
    int price;
  };
  StartBoard({});
  // The prices follow 50 + 10 * (1 + 2 + ... + (cells - 5)): 8 cells give 50 + 10 * 6 = 110, and
  // 27 give 50 + 10 * 253 = 2580. With 4 or 5 cells the sum is empty and the price stays 50.
  for (const Case& c : {Case{4, 50}, Case{5, 50}, Case{6, 60}, Case{7, 80}, Case{8, 110}, Case{27, 2580}}) {
    Json cells = Json::Array();
    for (int index = 0; index < c.cells; ++index) cells.Push(Json::Object());
    GameData::ChessBoard().Set("Inventory", cells);
    EXPECT_EQ(GameData::ExpansionPrice(), c.price) << c.cells << " cells";
  }
}

TEST_F(StorageTest, WhileTheVipPackRunsItsRowFillsFirstAndItsPiecesGoToTheQueueWhenItEnds) {
  StartBoard({{24, Piece(100)}, {25, Piece(200)}}, [](test::Harness& h) {
    Level(h);
    // VipPack holds the time at which the pack ends, here 60 seconds after the start, so the later
    // wait of 60 crosses it.
    h.SetDocument("player", "/VipPack", test::kDefaultStart + 60);
  });
  Store(24);
  Store(25);
  EXPECT_EQ(harness.Get("board", "/VipInventory/0/id").Int(), 100);
  EXPECT_EQ(harness.Get("board", "/VipInventory/1/id").Int(), 200);
  EXPECT_FALSE(harness.Get("board", "/Inventory/0").Has("id"));
  harness.Wait(60);
  // The queue receives bare ids in row order.
  EXPECT_EQ(harness.Get("board", "/Reward"), Json::Array({100, 200}));
  EXPECT_FALSE(harness.Get("board", "/VipInventory/0").Has("id"));
  EXPECT_FALSE(harness.Get("board", "/VipInventory/1").Has("id"));
}

TEST_F(StorageTest, TheVipRowShowsOnceThePackStartsAfterTheWindowWasOpenedWithoutIt) {
  StartBoard({}, Level);
  const auto vipRowShown = [] { return engine::SceneRoot().Find("vipInventoryPanel").Shown(); };
  harness.Tap("inventoryBtn");
  harness.Wait(1);
  EXPECT_FALSE(vipRowShown());
  harness.Tap("InventoryPage/closeBtn");
  harness.Wait(1);
  // The pack begins between two openings of the same window, so the row's visibility has to be
  // worked out at each opening, not just at the first.
  GameData::PlayerData().Set("VipPack", test::kDefaultStart + 3600);
  harness.Tap("inventoryBtn");
  harness.Wait(1);
  EXPECT_TRUE(vipRowShown());
}

}  // namespace
}  // namespace board_test
