// The dice board's table against its page and its rules: a ring no longer than the table's cells, a start cell that
// pays a die, plain cells whose kind has a look, landings that pay only what a landing can pay, nine album pieces,
// seven stages of three entries whose decorations the town can build, and the shop's three packs.
#include <gtest/gtest.h>

#include <set>

#include "core/rewards/reward_ids.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

Json Table() { return engine::ReadJsonAsset("tables/Monopoly.json"); }

const std::set<int> kLandingIds = {RewardId::kCoin, RewardId::kGem, RewardId::kEnergy, RewardId::kDicePoints,
                                   RewardId::kDice};
/// The page's cell looks: the start, the photo piece, the golden and the plain reward cell (2 and 3), then the plain
/// kinds 4 to 7.
constexpr int kCellLooks = 8;
constexpr int kGoldenLook = 2, kRewardLook = 3;
constexpr int kShortestRing = 13;

TEST(MonopolyTable, CellsAlbumExchangeAndShopHoldWhatTheRulesPay) {
  const Json table = Table();
  const Json cells = table["Cell"];
  ASSERT_GE(cells.Size(), kShortestRing);
  EXPECT_EQ(cells[0]["id"].Int(), RewardId::kDice);
  EXPECT_EQ(cells[0]["count"].Int(), 1);
  int puzzles = 0;
  for (int i = 0; i < cells.Size(); ++i) {
    const int id = cells[i]["id"].Int();
    if (id == 1) ++puzzles;
    if (id >= -99 && id <= 99) {
      EXPECT_GE(id, 1) << "cell " << i << ": a plain cell's kind is a look of the page";
      EXPECT_LT(id, kCellLooks) << "cell " << i;
      // Those two are a reward cell's background, which would stand empty on a cell that pays nothing.
      EXPECT_NE(id, kGoldenLook) << "cell " << i;
      EXPECT_NE(id, kRewardLook) << "cell " << i;
    } else {
      EXPECT_TRUE(kLandingIds.contains(id)) << "cell " << i << " pays " << id;
      EXPECT_GT(cells[i]["count"].Int(), 0) << "cell " << i;
    }
  }
  EXPECT_GE(puzzles, 1) << "the album needs a puzzle cell";

  ASSERT_EQ(table["Collect"].Size(), 9);
  for (const Json& piece : table["Collect"].Items()) {
    ASSERT_GE(piece.Size(), 1);
    EXPECT_TRUE(kLandingIds.contains(piece[0]["id"].Int())) << piece.Dump();
    EXPECT_GT(piece[0]["count"].Int(), 0);
  }

  const int decorations = table["Redeem"].Size();
  EXPECT_EQ(table["Plot"].Size(), decorations);
  EXPECT_EQ(engine::ReadJsonAsset("tables/PlayerData.json")["Monopoly"]["renovate"].Size(), decorations);
  EXPECT_LE(decorations, engine::ReadJsonAsset("tables/Town.json")["diceSlots"].Size());
  ASSERT_EQ(table["Exchange"].Size(), 21);
  for (const Json& entry : table["Exchange"].Items()) {
    EXPECT_GT(entry["price"].Int(), 0) << entry.Dump();
    if (entry.Has("reward")) {
      ASSERT_GE(entry["reward"].Size(), 1) << entry.Dump();
      EXPECT_GT(entry["reward"][0]["count"].Int(), 0);
    } else {
      ASSERT_TRUE(entry.Has("renovate")) << entry.Dump();
      EXPECT_GE(entry["renovate"].Int(), 0);
      EXPECT_LT(entry["renovate"].Int(), decorations);
    }
  }
  ASSERT_EQ(table["Shop"].Size(), 3);
  for (const Json& pack : table["Shop"].Items()) {
    EXPECT_GT(pack["price"].Int(), 0);
    EXPECT_GE(pack["reward"].Size(), 1);
  }
}

TEST(MonopolyTable, ThePageHoldsTheRingTheLooksTheAlbumAndThePacks) {
  test::Harness harness;
  harness.SetClock(1798941600);
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  harness.SetDocument("player", "/Monopoly/step", 0);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  harness.Open("MonopolyPage");
  harness.Wait(1.5);
  // The rules and the album are built the first time they open.
  harness.Tap("MonopolyPage/monopolyRulesBtn");
  harness.Wait(1);
  harness.Tap("monopolyRulesCloseBtn");
  harness.Wait(1);
  harness.Tap("MonopolyPage/monopolyCollectBtn");
  harness.Wait(1);
  harness.Tap("monopolyCollectCloseBtn");
  harness.Wait(1);
  PopManager::PopWindowImmediate("MonopolyShopPage");
  harness.Wait(1);
  ui::BaseWindow* page = UIManager::FindWindow("MonopolyPage");
  ui::BaseWindow* shop = UIManager::FindWindow("MonopolyShopPage");
  ASSERT_TRUE(page && shop);
  const Json table = Table();
  const int ring = static_cast<int>(page->Root().FindAll("cells").size());
  EXPECT_GE(ring, kShortestRing);
  EXPECT_LE(ring, table["Cell"].Size());
  EXPECT_EQ(page->Root().Find("cellLooks").ChildCount(), kCellLooks);
  EXPECT_EQ(page->Root().Find("sprites").ChildCount(), table["Redeem"].Size());
  EXPECT_EQ(page->Root().FindAll("collect").size(), 9u);
  EXPECT_EQ(page->Root().Find("steps").ChildCount(), 6) << "the rules reveal children 1 to 5 after the heading";
  const std::vector<engine::Node> goods = shop->Root().FindAll("goods");
  ASSERT_EQ(static_cast<int>(goods.size()), table["Shop"].Size());
  for (size_t i = 0; i < goods.size(); ++i) {
    EXPECT_GE(goods[i].Find("goodsPanel").ChildCount(), table["Shop"][static_cast<int>(i)]["reward"].Size()) << i;
  }
}

}  // namespace
