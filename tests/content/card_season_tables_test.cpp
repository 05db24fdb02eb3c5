// The card season's tables against what the season reads: one season whose groups stand in order and hold nine
// cards each under the id scheme, enough cards of every rarity for any pack, a pack for every rarity, a star shop
// that fills its panel, and a picture for every card, group and pack.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset("config/tables/" + name + ".json"); }

constexpr int kRarities = 5;
/// The star shop's panel has this many rows.
constexpr int kShopRows = 4;

TEST(CardSeasonTables, TheGroupsStandInOrderWithTheirCardsUnderTheIdScheme) {
  const Json seasons = Read("card_season");
  ASSERT_EQ(seasons.Size(), 1) << "the tables hold one season at a time";
  const int code = seasons[0]["id"].Int();
  EXPECT_FALSE(seasons[0]["rewardlist"].Empty());
  const Json groups = Read("card_group");
  const Json cards = Read("card_single");
  std::map<int, int> perGroup;
  for (const Json& card : cards.Items()) {
    const int id = card["id"].Int();
    EXPECT_EQ(id / 10000, code) << id;
    EXPECT_EQ((card["group"].Int() % 10000) / 100, (id % 10000) / 100) << id << ": its group is its position's";
    EXPECT_EQ((id % 10000) % 100, perGroup[(id % 10000) / 100]++) << id << ": cards stand in order";
    EXPECT_TRUE(engine::HasPicture("CardIcon/" + card["icon"].String())) << id;
    EXPECT_TRUE(engine::HasPicture("CardTip/" + card["iconBack"].String())) << id;
  }
  for (int g = 0; g < groups.Size(); ++g) {
    const Json group = groups[g];
    EXPECT_EQ(group["seasonCode"].Int(), code);
    EXPECT_EQ((group["id"].Int() % 10000) / 100, g) << "group rows stand in group order";
    EXPECT_EQ(perGroup[g], perGroup[0]) << "every group holds as many cards as the first";
    EXPECT_FALSE(group["rewardlist"].Empty()) << g;
    EXPECT_TRUE(engine::HasPicture("CardIcon/" + group["icon"].String())) << g;
  }
  EXPECT_EQ(static_cast<int>(perGroup.size()), groups.Size());
}

TEST(CardSeasonTables, EveryRarityHasAPackAndEnoughCardsForIt) {
  std::map<int, int> cardsOf;
  for (const Json& card : Read("card_single").Items()) cardsOf[card["rare"].Int()] += 1;
  const Json packs = Read("card_bag");
  ASSERT_EQ(packs.Size(), kRarities);
  for (int r = 0; r < kRarities; ++r) {
    const Json pack = packs[r];
    EXPECT_EQ(pack["id"].Int(), r) << "a pack's id is its rarity";
    EXPECT_EQ(pack["rare"].Int(), r);
    EXPECT_FALSE(pack["detail"].String().empty()) << r;
    EXPECT_TRUE(engine::HasPicture("CardBag/" + std::to_string(r))) << r;
    EXPECT_TRUE(engine::HasPicture("CardBg/front_" + std::to_string(r)) &&
                engine::HasPicture("CardBg/back_" + std::to_string(r)))
        << r;
    // However the slots fall, a rarity never runs out inside one pack.
    std::map<int, int> most;
    for (const Json& slot : pack["containCard"].Items()) {
      ASSERT_FALSE(slot["spawnList"].Empty()) << "pack " << r;
      for (const Json& item : slot["spawnList"].Items()) {
        most[item["rare"].Int()] += 1;
        EXPECT_GT(item["weight"].Int(), 0) << "pack " << r;
      }
    }
    for (const auto& [rare, count] : most) EXPECT_GE(cardsOf[rare], count) << "pack " << r << " rarity " << rare;
  }
}

TEST(CardSeasonTables, TheStarShopFillsItsPanelWithPricedGoods) {
  const Json shop = Read("card_shop");
  EXPECT_EQ(shop.Size(), kShopRows);
  for (int i = 0; i < shop.Size(); ++i) {
    EXPECT_GE(shop[i]["starNum"].Int(), 1) << i;
    const Json goods = shop[i]["rewardlist"];
    ASSERT_FALSE(goods.Empty()) << i;
    EXPECT_LE(goods.Size(), 3) << "the row's bubble has three slots";
    for (const Json& item : goods.Items()) {
      const int id = item["id"].Int();
      if (id >= -99 && id <= 99) {
        EXPECT_TRUE(id >= 0 && id < kRarities) << "a pack of no rarity in row " << i;
      }
      EXPECT_GT(item["count"].Int(), 0) << i;
    }
  }
}

}  // namespace
