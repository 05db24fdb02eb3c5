// The fishing tables and pieces against what the event reads: four kinds with the rare one first, a shop card for
// every pack, and the three fishing pieces that give 1, 1 to 4 and 3 to 8 bait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rewards/reward_ids.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "level_prices.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset(name); }

/// The extra shop's panel has this many cards.
constexpr int kShopSlots = 3;

TEST(FishingTables, FourKindsWithTheRareOneFirstAndTheirNames) {
  const Json kinds = Read("config/tables/fishcollectaward.json");
  ASSERT_EQ(kinds.Size(), 4) << "one row per kind of the page";
  int rareWeight = 0;
  for (int i = 0; i < kinds.Size(); ++i) {
    const Json kind = kinds[i];
    EXPECT_FALSE(kind["key"].String().empty()) << "the log names the kind by its key, row " << i;
    EXPECT_FALSE(kind["rewardlist"].Empty()) << "the slot shows the first reward, row " << i;
    for (const Json& reward : kind["rewardlist"].Items()) EXPECT_GT(reward["count"].Int(), 0) << "row " << i;
    EXPECT_GT(kind["weight"].Int(), 0) << "row " << i;
    if (i == 0) rareWeight = kind["weight"].Int();
    if (i > 0) {
      EXPECT_LT(rareWeight, kind["weight"].Int()) << "kind 0 is the rare one";
    }
  }
}

TEST(FishingTables, ACollectionsCoinsAreASmallShareOfALevel) {
  // Every third catch of a kind pays its collection. When the clownfish's and the sardine's paid 300 and 200 coins,
  // ten catches paid about 600 coins on average, a whole level's price in the first days, and the level after a
  // sitting of catches took many times its energy.
  constexpr int kFirstLevel = 10;
  constexpr int kShareOfALevel = 5;
  const std::vector<int> prices = content::LevelPrices(kFirstLevel);
  ASSERT_FALSE(prices.empty());
  const int cheapest = *std::min_element(prices.begin(), prices.end());
  ASSERT_GT(cheapest, 0);
  const Json kinds = Read("config/tables/fishcollectaward.json");
  for (int i = 0; i < kinds.Size(); ++i) {
    int coins = 0;
    for (const Json& reward : kinds[i]["rewardlist"].Items())
      coins += reward["id"].Int() == RewardId::kCoin ? reward["count"].Int() : 0;
    EXPECT_LE(coins * kShareOfALevel, cheapest) << "kind " << i << " pays " << coins << " coins a collection";
  }
}

TEST(FishingTables, TheShopFillsItsCardsAndThePassportTablesMayBeEmpty) {
  const Json shop = Read("config/tables/fishshop.json");
  EXPECT_GE(shop.Size(), kShopSlots);
  for (int i = 0; i < shop.Size(); ++i) {
    EXPECT_GT(shop[i]["goodConfig"]["id"].Int(), 0) << "row " << i;
    EXPECT_LE(shop[i]["rewardlist"].Size(), 3) << "a card shows three rewards, row " << i;
  }
  EXPECT_TRUE(Read("config/tables/fishpassport.json").IsArray());
  EXPECT_TRUE(Read("config/tables/fishpassportshop.json").IsArray());
}

TEST(FishingTables, TheFishingPiecesGiveBaitByTheirValue) {
  const Json chain = Read("tables/GroupDatabase/71_fish.json");
  const Json items = chain["items"];
  ASSERT_EQ(items.Size(), 3) << "pieces 7100 to 7102";
  for (int level = 0; level < items.Size(); ++level) {
    EXPECT_EQ(items[level]["gem"].Int(), level) << "piece " << 7100 + level;
  }
}

}  // namespace
