// The bake board's rules on a running event: where products land, what each kind of producer gives and when, the
// cash-in refill, the gift shop's tier, the settlement at the end, and the page keeping its tray from the pointer
// while a panel covers it.
#include <gtest/gtest.h>

#include <vector>

#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/scene/widgets.h"
#include "events/bake/bake_controller.h"
#include "events/bake/bake_page.h"
#include "events/bake/bake_spiral.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/window_registry.h"

namespace bake_test {
namespace {

constexpr int64_t kStart = test::kDefaultStart;
constexpr int64_t kEnd = kStart + 3 * test::kDay;
// Currency pieces have the same ids on the board as in the count of rewards gained, which the
// settlement test relies on.
constexpr int kCoin = 2000;
constexpr int kGem = 2100;

TEST(BakeSpiral, WalksOutFromTheCellInSquares) {
  // The board is five cells wide, so 7 lies right above 12. The first ring runs clockwise from
  // there to 6, the second from 1 round to the corner 0.
  EXPECT_EQ(bake::SpiralCells(12),
            (std::vector<int>{7, 8, 13, 18, 17, 16, 11, 6, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5, 0}));
  const std::vector<int> corner = bake::SpiralCells(0);
  // Cells beyond the edge are left out and the order of the rest stays: of the first ring around
  // the corner only 1, 6 and 5 remain.
  EXPECT_EQ(std::vector<int>(corner.begin(), corner.begin() + 10), (std::vector<int>{1, 6, 5, 2, 7, 12, 11, 10, 3, 8}));
  // 24 is every cell of the board but the one in the middle.
  for (int cell = 0; cell < kBakeCells; ++cell) EXPECT_EQ(bake::SpiralCells(cell).size(), 24u) << cell;
}

// The level is the producer's kind: 0 gives nothing, 1 gives by chance, 2 gives its stock as far
// as there is room, 3 gives one product a tap.
cfg::Bake_ChessListItem Row(int level, std::vector<int32_t> products, int probability = 0) {
  cfg::Bake_ChessListItem row;
  row.level = level;
  row.rewardList = std::move(products);
  row.probability = probability;
  return row;
}

class BakeRules : public testing::Test {
 protected:
  void SetUp() override {
    run.Calendar(
        {{.id = 61001, .code = "BakeActivity_0", .startT = kStart - 2 * test::kDay - test::kHour, .endT = kEnd}});
    ASSERT_TRUE(run.EnterMain(8, kStart));
    // The tests use this pointer unchecked; a failed assertion in SetUp keeps their bodies from
    // running.
    ASSERT_NE(Bake().SaveData(), nullptr);
  }
  static BakeController& Bake() { return BakeController::Instance(); }
  /// Every cell empty but those given.
  static void Board(const std::vector<std::pair<int, int>>& pieces, int fillAllBut = -1) {
    BakeSaveData& save = *Bake().SaveData();
    for (auto& cell : save.slots) cell = {};
    if (fillAllBut >= 0) {
      for (int cell = 0; cell < kBakeCells; ++cell) save.slots[cell].id = cell < fillAllBut ? 0 : kBakeEmpty;
    }
    for (const auto& [cell, id] : pieces) save.slots[cell] = {.id = id, .useTime = 0};
    // StoredCell reads the saved document, which must agree with the board set up here.
    Bake().Save();
  }
  // Reads the saved document rather than the controller's memory, so an expectation on it also
  // shows that the change was saved.
  static Json StoredCell(int cell) { return GameData::PlayerData()["BakeSaveData"]["slots"][cell]; }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(BakeRules, ANewBoardWaitsWithThreePiecesAndNoTierYet) {
  const Json save = GameData::PlayerData()["BakeSaveData"];
  EXPECT_EQ(save["gainSlots"].Dump(), "[0,1,0]");
  EXPECT_EQ(save["milestone"].Int(), -1);
  // -1 means that no tier has been chosen; 0 is already a tier.
  EXPECT_EQ(save["rechargeLevel"].Int(), -1);
  EXPECT_EQ(save["slots"].Size(), kBakeCells);
  EXPECT_EQ(Bake().GetGainSlot(), 0);
  EXPECT_EQ(Bake().GetGainSlot(), 1);
  EXPECT_EQ(Bake().GetGainSlot(), 0);
  // An empty stack answers -1, since 0 is a piece.
  EXPECT_EQ(Bake().GetGainSlot(), -1);
}

TEST_F(BakeRules, ATapProducerGivesOneATapAndLeavesWithItsLast) {
  // A piece's id is its place in this list: piece 1 is the tap producer with three products, piece
  // 2 one with none.
  Bake().UsePieceRows({Row(0, {}), Row(3, {kCoin, kGem, kCoin}), Row(3, {})});
  Board({{12, 1}});
  // True means that the producer is still there after the tap. The products go to 7, 8 and 13, the
  // first cells of the spiral around 12.
  EXPECT_TRUE(Bake().CheckClickChess(12));
  // The count is stored with the product, so a restart cannot give the same product again.
  EXPECT_EQ(StoredCell(12)["useTime"].Int(), 1);
  EXPECT_EQ(StoredCell(7)["id"].Int(), kCoin);
  EXPECT_TRUE(Bake().CheckClickChess(12));
  EXPECT_EQ(StoredCell(8)["id"].Int(), kGem);
  EXPECT_FALSE(Bake().CheckClickChess(12));
  EXPECT_EQ(StoredCell(13)["id"].Int(), kCoin);
  EXPECT_EQ(StoredCell(12)["id"].Int(), kBakeEmpty) << "a used-up producer leaves with its last product";

  // A tap producer with nothing to give stays and gives nothing.
  Board({{12, 2}});
  EXPECT_TRUE(Bake().CheckClickChess(12));
  // The nearest cell is still free, so nothing was placed.
  EXPECT_EQ(Bake().GetNearSlot(12), 7);

  // On a full board: nothing changes.
  Board({{24, 1}}, 24);
  EXPECT_TRUE(Bake().CheckClickChess(24));
  // The count stays at 0 on a full board, so the product is not lost and can come once there is
  // room.
  EXPECT_EQ(StoredCell(24)["useTime"].Int(), 0);
}

TEST_F(BakeRules, ProducersByKind) {
  struct Case {
    const char* name;
    cfg::Bake_ChessListItem row;
    int freeCells;  ///< Cells left free around cell 12.
    int given;      ///< Products placed at the merge.
    int useTime;
  };
  const Case cases[] = {
      {"stock, room for all", Row(2, {kCoin, kGem, kCoin}), 24, 3, 3},
      {"stock, room for two", Row(2, {kCoin, kGem, kCoin}), 2, 2, 2},
      {"stock, full board", Row(2, {kCoin, kGem}), 0, 0, 0},
      {"chance, always", Row(1, {0}, 99), 24, 1, 0},
      {"chance, no products", Row(1, {}, 99), 24, 0, 0},
      {"chance, full board", Row(1, {0}, 99), 0, 0, 0},
      {"no kind", Row(0, {kCoin}), 24, 0, 0},
  };
  for (const Case& c : cases) {
    Bake().UsePieceRows({Row(0, {}), c.row});
    BakeSaveData& save = *Bake().SaveData();
    for (int cell = 0; cell < kBakeCells; ++cell) save.slots[cell] = {.id = 0, .useTime = 0};
    save.slots[12] = {.id = 1, .useTime = 0};
    const std::vector<int> spiral = bake::SpiralCells(12);
    // Frees cells in the order in which products look for them, so freeCells is exactly the room
    // around the producer.
    for (int i = 0; i < c.freeCells; ++i) save.slots[spiral[i]] = {};
    Bake().CheckUpgradeChess(12);
    int given = 0;
    for (int cell = 0; cell < kBakeCells; ++cell)
      given += StoredCell(cell)["id"].Int() != 0 && cell != 12 && StoredCell(cell)["id"].Int() != kBakeEmpty;
    // A chance producer's product here is piece 0, like the filler: count it by the cells it took.
    if (c.row.level == 1) given = c.freeCells - static_cast<int>(Bake().GetNearSlots(12, 24).size());
    EXPECT_EQ(given, c.given) << c.name;
    EXPECT_EQ(StoredCell(12)["useTime"].Int(), c.useTime) << c.name;
  }
}

TEST_F(BakeRules, AMovedStockProducerGivesWhatItKeptNearestFirst) {
  Bake().UsePieceRows({Row(0, {}), Row(2, {kCoin, kGem, kCoin, kGem})});
  Board({{24, 1}}, 24);
  Bake().CheckUpgradeChess(24);
  EXPECT_EQ(StoredCell(24)["useTime"].Int(), 0);
  // Room opens around it: two of its four products go out, the nearest cells first.
  Bake().AddChess(23, kBakeEmpty);
  Bake().AddChess(18, kBakeEmpty);
  Bake().CheckMoveChess(24);
  // Two of the four products are out and the other two wait for more room.
  EXPECT_EQ(StoredCell(24)["useTime"].Int(), 2);
  EXPECT_EQ(StoredCell(23)["id"].Int(), kCoin);
  EXPECT_EQ(StoredCell(18)["id"].Int(), kGem);
}

TEST_F(BakeRules, ACashInRefillsFromTheStockProducersInCellOrder) {
  Bake().UsePieceRows({Row(0, {}), Row(2, {kCoin, kCoin, kCoin}), Row(2, {kGem, kGem})});
  Board({{4, 1}, {9, 2}}, 25);
  for (const int cell : {4, 9}) Bake().SaveData()->slots[cell] = {.id = cell == 4 ? 1 : 2, .useTime = 0};
  // Four free cells for five products: the producer in cell 4 gives its three coins to 2, 10 and
  // 15, then the one in cell 9 puts one gem into 20 and keeps the other.
  for (const int cell : {2, 10, 15, 20}) Bake().SaveData()->slots[cell] = {};
  Bake().TryUseChessTime();
  EXPECT_EQ(StoredCell(2)["id"].Int(), kCoin);
  EXPECT_EQ(StoredCell(10)["id"].Int(), kCoin);
  EXPECT_EQ(StoredCell(15)["id"].Int(), kCoin);
  EXPECT_EQ(StoredCell(20)["id"].Int(), kGem);
  EXPECT_EQ(StoredCell(4)["useTime"].Int(), 3);
  EXPECT_EQ(StoredCell(9)["useTime"].Int(), 1);
}

TEST_F(BakeRules, TheGiftShopTierFollowsTheTotalRechargeOnce) {
  struct Case {
    int recharge;
    int tier;
  };
  // 49 and 50 stand on either side of a tier's lower bound, and 299 is still in the same tier as
  // 50.
  for (const Case c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{299, 1}, Case{1000, 2}}) {
    // The tier is chosen only while none is stored, so each case has to clear the one before.
    Bake().SaveData()->rechargeLevel = -1;
    GameData::Run().totalRecharge = c.recharge;
    const auto shown = Bake().GetGiftShops();
    EXPECT_EQ(Bake().SaveData()->rechargeLevel, c.tier) << c.recharge;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->linkId, c.tier);
  }
  GameData::Run().totalRecharge = 0;
  Bake().GetGiftShops();
  // The last case left tier 2, and a total of 0 does not lower it.
  EXPECT_EQ(Bake().SaveData()->rechargeLevel, 2) << "a save keeps its tier";
}

TEST_F(BakeRules, PacksPutBakePiecesOnTheStackAndTheFreePackEndsTheShop) {
  BakeSaveData& save = *Bake().SaveData();
  // This milestone is what opens the gift shop in these tests.
  save.milestone = 7;
  save.rechargeLevel = 0;
  // Takes out the three pieces that a new board waits with, so the counts below are the packs'
  // alone.
  save.gainSlots.clear();
  Bake().Save();
  EXPECT_TRUE(Bake().CheckGiftTimeOpen());
  Bake().GainGiftShopAward(0, 0);
  EXPECT_EQ(Bake().GainCount(), 2) << "the paid pack's two bake pieces";
  Bake().GainGiftShopAward(3, 1);
  // Two from the paid pack and five from this one.
  EXPECT_EQ(Bake().GainCount(), 7) << "and the free pack's five";
  EXPECT_FALSE(Bake().CheckGiftTimeOpen());
}

TEST_F(BakeRules, TheTrayTakesNoTouchUnderTheGiftShopThatOpensByItself) {
  BakeSaveData& save = *Bake().SaveData();
  save.milestone = 7;
  Bake().Save();
  harness.Frames(2);
  harness.Open("BakePage");
  harness.Frames(30);
  auto* page = dynamic_cast<BakePage*>(UIManager::FindWindow("BakePage"));
  ASSERT_NE(page, nullptr);
  // Nothing was tapped: opening the page at this milestone brings up the shop.
  EXPECT_TRUE(page->Root().Find("go_giftPage").Active());
  EXPECT_FALSE(page->MouseEnable());
  engine::Button(page->Root().Find("go_giftPage").Find("btn_closeGift")).Click();
  harness.Frames(5);
  EXPECT_TRUE(page->MouseEnable());
}

TEST_F(BakeRules, TheShopSellsItsTierThroughThePurchaseRoadThenGivesTheFreePackAndCloses) {
  BakeSaveData& save = *Bake().SaveData();
  save.milestone = 7;
  save.gainSlots.clear();
  Bake().Save();
  // The test's server accepts the payment, so the tap below runs through the whole purchase.
  harness.Server(Json::Object({{"pay", "accept"}}));
  harness.Frames(2);
  harness.Open("BakePage");
  harness.Wait(1);
  // Only the paid pack's button takes a tap; the free pack waits for it.
  EXPECT_EQ(harness.Screen()["controls"].Dump(), R"(["MainScene/BakePage/payBtn","MainScene/BakePage/btn_closeGift"])");
  harness.Tap("BakePage/payBtn#0");
  harness.Wait(5);
  EXPECT_EQ(Bake().GainCount(), 2) << "the paid pack's two bake pieces";
  // What the purchase shows first closes; the shop then offers the free pack alone.
  for (const std::string& name : UIManager::OpenWindowNames()) {
    if (name != "BakePage") UIManager::FindWindow(name)->CloseWindow();
  }
  harness.Wait(1);
  // The same text as before the purchase, since both packs' buttons share a name. The tap on #1
  // below is what tells them apart.
  EXPECT_EQ(harness.Screen()["controls"].Dump(), R"(["MainScene/BakePage/payBtn","MainScene/BakePage/btn_closeGift"])")
      << "the free pack's alone";
  harness.Tap("BakePage/payBtn#1");
  harness.Wait(2);
  EXPECT_EQ(Bake().GainCount(), 7) << "and the free pack's five";
  EXPECT_FALSE(Bake().CheckGiftTimeOpen());
  auto* page = dynamic_cast<BakePage*>(UIManager::FindWindow("BakePage"));
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Root().Find("go_giftPage").Active()) << "the shop is gone";
}

TEST_F(BakeRules, TheEndPaysTheCurrencyPiecesOnceAndDropsTheSave) {
  // Piece 4 is no currency; the other three are what the end pays for.
  Board({{3, kCoin}, {4, kCoin}, {5, kGem}, {6, 4}});
  harness.Frames(2);
  const test::SaveMark before = run.Mark();
  ASSERT_TRUE(run.ComeBackAt(kEnd + test::kHour));
  ASSERT_TRUE(run.ComeBackAt(kEnd + 2 * test::kHour));
  // Both returns are measured from the same mark, so a second payment would show as 4 coins and 2
  // gems.
  EXPECT_EQ(run.Gained(before, kCoin), 2);
  EXPECT_EQ(run.Gained(before, kGem), 1);
  EXPECT_TRUE(GameData::PlayerData()["BakeSaveData"].IsNull());
}

}  // namespace
}  // namespace bake_test
