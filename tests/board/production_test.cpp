// Producers, their windows and charging, the energy they cost, chests and the searches that place new pieces.
#include "board/production.h"

#include <algorithm>

#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/storage/stored_settings.h"
#include "support/harness.h"

namespace board_test {
namespace {

constexpr int kBag = 3;  // Flour 100 (90 %) or 101; 40 a round, a window of 90 s.

class ProductionTest : public BoardTest {
 protected:
  int Energy() { return GameData::PlayerData()["Energy"].Int(); }
  // The first tap on a piece only selects it and the next one uses it, so an unselected cell gets
  // two taps and the selected one just one. A producer stays selected after producing, so repeated
  // calls each use it once.
  void Produce(int slot) {
    if (ChessBoard::Board().selectedSlot != &Cell(slot)) Tap(slot);
    Tap(slot);
  }
};

TEST_F(ProductionTest, AProducerChargesAtItsLimitAndRechargesWhenItsWindowEnds) {
  // One production is left in a window that ends 10 s after the start.
  StartBoard({{24, Piece(kBag, 0, test::kDefaultStart - 80, 39, 0)}});
  // The record holds 39 of the round's 40 productions, so this one reaches the limit while the
  // window still runs.
  Produce(24);
  EXPECT_EQ(Record(24)["total"].Int(), 40);
  EXPECT_TRUE(Cell(24).isCharge());
  EXPECT_TRUE(Cell(24).chess->clock.Active());
  const int energy = Energy();
  const int placed = static_cast<int>(std::count_if(ChessBoard::Board().slots.begin(), ChessBoard::Board().slots.end(),
                                                    [](const Slot* slot) { return !slot->isEmpty(); }));
  Tap(24);
  EXPECT_TRUE(Shows("充能"));
  EXPECT_EQ(Energy(), energy) << "a charging producer costs nothing";
  // The window runs from its stored stamp, 80 s before the start, so the time spent reaching the
  // board counts toward its 90 s and 6 s more are enough.
  harness.Wait(6);
  EXPECT_EQ(Record(24)["total"].Int(), 0);
  EXPECT_EQ(Record(24)["cdT"].Long(), 0);
  EXPECT_FALSE(Cell(24).chess->clock.Active());
  int now = 0;
  for (const Slot* slot : ChessBoard::Board().slots) now += slot->isEmpty() ? 0 : 1;
  EXPECT_EQ(now, placed);
  ExpectConsistent();
}

TEST_F(ProductionTest, TheThirdRoundsWindowIsTwiceAsLong) {
  StartBoard({{24, Piece(kBag, 0, 0, 0, 1)}});
  // Stored round 1 has no window and nothing produced yet. This production moves the record to
  // round 2, the third counted from 0, whose window is 2 x 90 = 180 s.
  Produce(24);
  EXPECT_EQ(Record(24)["round"].Int(), 2);
  EXPECT_EQ(Cell(24).WindowLength(), 180);
}

TEST_F(ProductionTest, TheCostAndTheProductFollowTheBoost) {
  struct Case {
    int costMultiple;
    int producer;
    int cost;
    int lowest;  ///< The product's least level: the bag's 100 or 101 raised by the boost.
  };
  // The bag's cost doubles with each step of the boost while its product rises one level: at boost
  // 2 it costs 4 and gives 102 or 103. Producer 1403 costs 1 even at boost 2.
  const Case cases[] = {{0, kBag, 1, 100}, {1, kBag, 2, 101}, {2, kBag, 4, 102}, {2, 1403, 1, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.costMultiple);
    StartBoard({{24, Piece(c.producer)}},
               [&](test::Harness& h) { h.SetDocument("board", "/CostMultiple", c.costMultiple); });
    const int energy = Energy();
    Produce(24);
    EXPECT_EQ(Energy(), energy - c.cost);
    // Cell 17 is straight above cell 24 in rows of seven (24 - 7) and is the first cell the search
    // tries, so the product lands there.
    EXPECT_GE(IdAt(17), c.lowest);
    EXPECT_LE(IdAt(17), c.lowest + (c.producer == kBag ? 1 : 6));
    harness.Stop();
  }
}

TEST_F(ProductionTest, WhileTheStopwatchRunsProductionIsFree) {
  StartBoard({{24, Piece(kBag)}},
             [](test::Harness& h) { h.SetDocument("board", "/Stopwatch", test::kDefaultStart + 600); });
  const int energy = Energy();
  Produce(24);
  // The product is checked too, since a refused production would also leave the energy as it was.
  EXPECT_NE(IdAt(17), -1);
  EXPECT_EQ(Energy(), energy);
}

TEST_F(ProductionTest, RefusalsChangeNothing) {
  std::map<int, Json> full;
  for (int slot = 0; slot < 63; ++slot) full[slot] = Piece(slot == 24 ? kBag : 1700 + slot % 2);
  StartBoard(full);
  const int energy = Energy();
  Produce(24);
  EXPECT_TRUE(Shows("棋盘已满"));
  EXPECT_EQ(Energy(), energy);
  EXPECT_EQ(Record(24)["total"].Int(), 0);
  harness.Stop();

  StartBoard({{24, Piece(kBag)}}, [](test::Harness& h) {
    h.SetDocument("player", "/Energy", 0);
    // No energy comes back meanwhile.
    h.SetDocument("player", "/EnergyT", test::kDefaultStart + 3600);
  });
  // Cell 17 is free this time, so only the lack of energy can refuse the tap.
  Produce(24);
  EXPECT_EQ(IdAt(17), -1);
  EXPECT_EQ(Record(24)["total"].Int(), 0);
  EXPECT_EQ(Energy(), 0);
}

TEST_F(ProductionTest, AChestOpensThenGivesItsProductsInOrderAndVanishes) {
  StartBoard({{24, Piece(2800)}});
  Produce(24);
  EXPECT_EQ(Cell(24).specialBoxState(), Chess::SpecialBoxState::Opening) << "the second tap starts the opening";
  EXPECT_EQ(IdAt(17), -1);
  harness.Wait(61);
  ASSERT_EQ(Cell(24).specialBoxState(), Chess::SpecialBoxState::Opened);
  const auto& products = Cell(24).boxInfo()->products;
  // Read before the loop, because the last production empties the cell and leaves no chest to ask.
  const int limit = Cell(24).boxInfo()->limit;
  std::vector<int> given;
  for (int tap = 0; tap < limit; ++tap) {
    // The target is looked up before the tap: once the product fills it, the same search would
    // name the next free cell.
    Slot* next = ChessBoard::GetNearSlot(&Cell(24));
    ASSERT_NE(next, nullptr);
    Produce(24);
    given.push_back(next->id());
  }
  for (int index = 0; index < limit; ++index) EXPECT_EQ(given[index], products[index].id);
  EXPECT_TRUE(Cell(24).isEmpty()) << "used up";
  EXPECT_EQ(ChessBoard::Board().selectedSlot, nullptr);
  ExpectConsistent();
}

TEST_F(ProductionTest, AnAutomaticProducerFillsItsEmptyNeighbours) {
  // An orange tree in the corner, three neighbours, one of them taken.
  StartBoard({{0, Piece(903)}, {1, Piece(1700)}});
  // Nothing has been tapped. Corner cell 0 has neighbours 1, 7 and 8; cell 1 is taken, so two
  // products are placed and the total is 2.
  EXPECT_NE(IdAt(7), -1);
  EXPECT_NE(IdAt(8), -1);
  EXPECT_EQ(Record(0)["total"].Int(), 2);
  ExpectConsistent();
}

TEST_F(ProductionTest, AnAutomaticProducerThatUsesItselfUpStopsThere) {
  // Starting the game and entering the board are separate steps here, so that the configuration
  // can be changed once it is loaded and before the tree first produces.
  harness.NewSave();
  Json slots = Json::Array();
  for (int slot = 0; slot < 63; ++slot) slots.Push(slot == 0 ? Piece(903) : Json::Object());
  harness.SetDocument("board", "/Slot", slots);
  ASSERT_TRUE(harness.Start());
  harness.Wait(1);
  // The corner's tree, made a one-shot producer: it vanishes with its first product, three free neighbours or not.
  ItemDatabase::BoxInfo& tree = *GameConfig::Database().groupDatabase.itemsDatabases[9].items[3].boxInfo;
  // Item 903 is entry 3 of chain 9. The reference changes the shared configuration itself, not a
  // copy.
  tree.cd = -1;
  tree.limit = 1;
  EnterBoard();
  ASSERT_TRUE(ChessBoard::Started());
  EXPECT_EQ(IdAt(0), -1);
  int pieces = 0;
  for (int slot = 0; slot < 63; ++slot) pieces += IdAt(slot) >= 0 ? 1 : 0;
  EXPECT_EQ(pieces, 1);
  ExpectConsistent();
}

TEST_F(ProductionTest, ATapIsStoredWholeBeforeTheBoardAnswersIt) {
  StartBoard({{24, Piece(kBag)}});
  Tap(24);
  const int energy = Energy();
  // The first commit after the release, as a kill right after it would leave the save.
  Json player;
  Json board;
  bool pieceShown = true;
  // Only the first commit is recorded; later ones return at once because `player` is filled by
  // then. `pieceShown` starts true, so it turns false only if the observer really found the view
  // inactive.
  engine::StoredSettings::SetCommitObserver([&] {
    if (player.Exists()) return;
    player = harness.Get("player");
    board = harness.Get("board");
    pieceShown = Cell(17).chess->Root().Active();
  });
  Tap(24);
  // The observer captures locals by reference, so it is removed before a failed assertion can
  // leave the test.
  engine::StoredSettings::SetCommitObserver({});
  ASSERT_TRUE(player.Exists());
  EXPECT_EQ(player["Energy"].Int(), energy - 1);
  EXPECT_EQ(board["Slot"][17]["id"].Int() / 100, 1) << "the product is stored with its price";
  EXPECT_EQ(board["Slot"][24]["total"].Int(), 1);
  EXPECT_FALSE(pieceShown) << "the product's view is built after the commit";
  EXPECT_EQ(ChessBoard::Board().selectedSlot, &Cell(24)) << "the producer stays selected";
  EXPECT_TRUE(Cell(17).chess->Root().Active());
  EXPECT_EQ(harness.Get("player")["Energy"].Int(), energy - 1);
  ExpectConsistent();
}

TEST_F(ProductionTest, AProductThatCompletesAnOrderLightsTheOrdersOtherGoods) {
  // Whichever of its two products the bag gives, it completes one order, whose other good stands in cell 0.
  StartBoard({{24, Piece(kBag)}, {0, Piece(1700)}}, [](test::Harness& harness) {
    // All eight orders are emptied first, so that only the two set below can ask for a piece.
    for (int slot = 0; slot < 8; ++slot)
      harness.SetDocument("board", "/Order/" + std::to_string(slot) + "/goods", Json::Array());
    harness.SetDocument("board", "/Order/0/goods", Json::Array({100, 1700}));
    harness.SetDocument("board", "/Order/1/goods", Json::Array({101, 1700}));
  });
  harness.Wait(1);
  EXPECT_EQ(Cell(0).orderComplete.Opacity(), 0);
  EXPECT_TRUE(Cell(0).chess->check.Active()) << "an order wants it";
  Produce(24);
  harness.Wait(1);
  EXPECT_EQ(Cell(0).orderComplete.Opacity(), 1) << "the untouched cell glows once its order can be served";
  EXPECT_EQ(Cell(17).orderComplete.Opacity(), 1);
  EXPECT_TRUE(Cell(17).chess->check.Active());
  EXPECT_FALSE(Cell(24).chess->check.Active());
  ExpectConsistent();
}

TEST_F(ProductionTest, ANewPieceGoesToTheFirstFreeCellOfTheSpiral) {
  struct Case {
    int source;
    int free;  ///< The only empty cell.
  };
  // From cell 24 (row 3, column 3) the spiral tests up, up-right, right, ... then the 5 x 5 square.
  const Case cases[] = {{24, 17}, {24, 18}, {24, 25}, {24, 23}, {24, 9}, {24, 40}, {24, 0}, {3, 4}, {3, 11}};
  // Cell 40 is two down and two right of 24, the far corner of the 5 x 5 square, and cell 0 is
  // three up and three left, outside it. From cell 3 in the top row, the places above are off the
  // board and have to be skipped.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " -> " + std::to_string(c.free));
    std::map<int, Json> board;
    for (int slot = 0; slot < 63; ++slot) {
      if (slot != c.free) board[slot] = Piece(1700 + slot % 2);
    }
    StartBoard(board);
    EXPECT_EQ(ChessBoard::GetNearSlot(&Cell(c.source)), &Cell(c.free));
    harness.Stop();
  }
  // With more cells free, the nearest in the spiral's order wins: up before right, the 3 x 3 square before the next.
  StartBoard({{24, Piece(kBag)}, {10, Piece(1700)}});
  // The list is the 3 x 3 ring clockwise from straight up. Each pass fills the cell just found,
  // which makes the following one the nearest; cell 10, two up, is taken from the start.
  for (const int filled : {17, 18, 25, 32, 31, 30, 23, 16}) {
    EXPECT_EQ(ChessBoard::GetNearSlot(&Cell(24)), &Cell(filled));
    Cell(filled).AddElement(1700, Cell(filled).Position());
  }
  EXPECT_EQ(ChessBoard::GetNearSlot(&Cell(24)), &Cell(9)) << "the 5 x 5 square starts up two, left one";
}

}  // namespace
}  // namespace board_test
