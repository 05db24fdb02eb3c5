// The lottery's and bingo's tables against what their rules and pages read: scratch cards of equal layouts, each
// with one jackpot of three rewards that the page's grand-prize frames show, and bingo cards of 25 pieces that the
// board can make and that pay coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/databases/database_load.h"
#include "core/databases/databases.h"
#include "core/experience/level_up.h"
#include "core/rewards/reward_ids.h"
#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "level_prices.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset("tables/" + name + ".json"); }

/// Under eight cells the draw behind the jackpot's gate runs out; under fifteen the one-click's cap of the first
/// rounds is more than the cells it opens. The page's card has sixteen places.
constexpr int kFewestCells = 15;
constexpr int kCardPlaces = 16;
constexpr int kJackpotRewards = 3;
constexpr int kPackItems = 3;

/// What the story asks for each level from 20 to 49.
std::vector<int> LateLevelPrices() { return content::LevelPrices(20); }

TEST(LotteryTable, EveryLayoutHasOneThreeRewardJackpotAndSinglePrizes) {
  const Json layouts = Read("LotteryActivity")["slot"];
  ASSERT_GE(layouts.Size(), 1);
  const int cells = layouts[0].Size();
  EXPECT_GE(cells, kFewestCells);
  EXPECT_LE(cells, kCardPlaces);
  for (int l = 0; l < layouts.Size(); ++l) {
    const Json layout = layouts[l];
    EXPECT_EQ(layout.Size(), cells) << "layout " << l << ": every card has the cells of the first";
    int jackpots = 0;
    for (int p = 0; p < layout.Size(); ++p) {
      const Json prize = layout[p];
      ASSERT_GE(prize.Size(), 1) << "layout " << l << " prize " << p;
      if (prize.Size() >= 2) {
        ++jackpots;
        EXPECT_EQ(prize.Size(), kJackpotRewards) << "layout " << l << ": the grand prize fills three frames";
      }
      for (const Json& reward : prize.Items()) {
        EXPECT_GT(reward["count"].Int(), 0) << "layout " << l << " prize " << p;
        EXPECT_NE(reward["id"].Int() / 100, 55) << "a prize of tokens' pieces would outlive the lottery";
        EXPECT_TRUE(engine::HasPicture("Piece/" + std::to_string(reward["id"].Int())))
            << "layout " << l << " prize " << p;
      }
    }
    EXPECT_EQ(jackpots, 1) << "layout " << l;
  }
}

TEST(LotteryTable, ACardsCoinsAreASmallShareOfALateLevel) {
  // A busy week scratches fifteen cards or more. When a card paid two fifths of a late level, the week's levels took
  // a third of the energy of the first ones after it; a card pays mostly in gems, energy and pieces.
  constexpr int kShareOfALevel = 5;
  const std::vector<int> prices = LateLevelPrices();
  ASSERT_FALSE(prices.empty());
  const int cheapest = *std::min_element(prices.begin(), prices.end());
  ASSERT_GT(cheapest, 0);
  const Json layouts = Read("LotteryActivity")["slot"];
  for (int l = 0; l < layouts.Size(); ++l) {
    int coins = 0;
    for (const Json& prize : layouts[l].Items()) {
      for (const Json& reward : prize.Items())
        coins += reward["id"].Int() == RewardId::kCoin ? reward["count"].Int() : 0;
    }
    EXPECT_LE(coins * kShareOfALevel, cheapest) << "layout " << l << " pays " << coins << " coins a card";
  }
}

TEST(LotteryTable, ThreePacksThatTheShopCanShow) {
  const Json packs = Read("LotteryActivity")["shop"];
  ASSERT_EQ(packs.Size(), 3);
  for (int i = 0; i < packs.Size(); ++i) {
    EXPECT_GT(packs[i]["price"].Int(), 0) << "pack " << i;
    const Json rewards = packs[i]["reward"];
    EXPECT_GE(rewards.Size(), 1) << "pack " << i;
    EXPECT_LE(rewards.Size(), kPackItems) << "pack " << i;
  }
}

TEST(BingoTable, CardsOf25PiecesThatTheBoardMakesAndAStory) {
  GameConfig::LoadDatabases();
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const Json table = Read("Bingo");
  const Json cards = table["Slot"];
  ASSERT_GE(cards.Size(), 1);
  for (int c = 0; c < cards.Size(); ++c) {
    ASSERT_EQ(cards[c].Size(), 25) << "card " << c;
    for (int i = 0; i < cards[c].Size(); ++i) {
      const int id = cards[c][i].Int();
      ASSERT_TRUE(catalogue.Has(id)) << "card " << c << " cell " << i << ": " << id;
      const ItemDatabase& chain = catalogue.itemsDatabases[static_cast<size_t>(id / 100)];
      EXPECT_EQ(chain.type, ItemDatabase::Type::Product) << "card " << c << " cell " << i << ": " << id;
      EXPECT_GT(catalogue.GetInfo(id).price, 0) << "card " << c << " cell " << i << ": " << id;
    }
  }
  EXPECT_TRUE(table["Plot"].IsArray() && table["Plot"].Size() >= 1) << "the last card plays Plot[0]";
}

}  // namespace
