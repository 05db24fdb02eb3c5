// What the schema rule stores: integer parts, rarities as numbers, floats, game types, rows in file order, the
// references between card rows, and the text form.
#include <gtest/gtest.h>

#include "config_tables/tables.h"
#include "engine/assets/assets.h"

namespace cfg {
namespace {

template <class T>
T Read(std::string_view text) {
  return Deserialize<T>(Json::Parse(text));
}

TEST(StoredValues, NumbersAreCutTowardZero) {
  const auto reward = Read<NetApis::Reward>(R"({"id": 3601, "count": 1.5, "note": "ignored"})");
  EXPECT_EQ(reward, NetApis::Reward(3601, 1));

  const auto card = Card_SingleItem::Deserialize(Json::Parse(
      R"({"id": -3.9, "key": 3.9, "name": "海鸥", "rare": 2.6, "group": 10101, "icon": "1", "iconBack": "b"})"));
  // Cutting toward zero differs from rounding down for negative numbers: -3.9 becomes -3, not -4.
  EXPECT_EQ(card.id, -3);
  EXPECT_EQ(card.key, 3);
  EXPECT_EQ(card.rare, CardRare::Purple);
}

TEST(StoredValues, ARarityIsKeptAsItsNumber) {
  // The load does not check ranges here: a rarity of 7, outside the 0 to 4 that the shipped packs
  // use, and a negative weight are both kept.
  const auto item = Read<NetApis::CardSpawnItem>(R"({"rare": 7, "weight": -2})");
  EXPECT_EQ(static_cast<int>(item.rare), 7);
  EXPECT_EQ(item.weight, -2);
  EXPECT_EQ(TextOf(item), "{ rare:7,weight:-2,}");
}

TEST(StoredValues, FloatsAndVectors) {
  // The fractions are all exact in binary, so the floats below can be compared with plain
  // equality. Only the colour, an integer, loses its fraction.
  const auto shape = Read<Gewl::BorderShapeItem>(R"({"id": 0, "type": 1, "brickTypes": [4], "colors": [1.7],
      "poses": [{"x": 1, "y": 2.5}], "rotates": [12.5, -30], "scales": [{"x": 0.5, "y": 1}]})");
  EXPECT_EQ(shape.colors, std::vector<int32_t>{1});
  EXPECT_EQ(shape.poses.at(0), (Vec2{1.0f, 2.5f}));
  EXPECT_EQ(shape.rotates, (std::vector<float>{12.5f, -30.0f}));
  EXPECT_EQ(shape.scales.at(0), (Vec2{0.5f, 1.0f}));
}

TEST(StoredValues, TextForm) {
  const auto pack = Bake_GiftShopItem::Deserialize(Json::Parse(R"({"id": 3, "key": "free", "rewardlist":
      [{"id": 0, "count": 3}, {"id": 3600, "count": 200}], "goodConfig": {"id": -1, "price": 0, "des": "礼"},
      "limitTime": 1, "linkId": 0, "useMoney": -1})"));
  // A comma follows every field and every list element, the last one included, and nested records
  // use the same form.
  EXPECT_EQ(pack.ToString(),
            "{ id:3,key:free,rewardlist:[{ id:0,count:3,},{ id:3600,count:200,}],goodConfig:{ id:-1,price:0,des:礼,},"
            "limitTime:1,linkId:0,useMoney:-1,}");

  const auto gate =
      Read<SlatFish_GateItem>(R"({"id": 0, "normalReward": [{"rewardItems": []}], "specialTip": true, "pointNum": 8})");
  EXPECT_EQ(gate.ToString(), "{ id:0,normalReward:[{ rewardItems:[],}],specialTip:True,pointNum:8,}");

  // References are not written.
  const auto card = Read<Card_SingleItem>(
      R"({"id": 1, "key": 1, "name": "灯塔", "rare": 4, "group": 0, "icon": "1", "iconBack": "b"})");
  EXPECT_EQ(card.ToString(), "{ id:1,key:1,name:灯塔,rare:Color,group:0,icon:1,iconBack:b,}");
}

TEST(StoredValues, RowsKeepFileOrderAndAreFoundByKey) {
  // The ids 7, 3 and 1 run against their sorted order, so a table that sorted its rows by key
  // would fail the checks below.
  const Bake_ChessList pieces(Json::Parse(R"([
      {"id": 7, "level": 1, "rewardList": [3.7], "probability": 30},
      {"id": 3, "level": 2, "rewardList": [], "probability": 0},
      {"id": 1, "level": 3, "rewardList": [2000, 0], "probability": 0}])"),
                              "bake_chesslist");
  ASSERT_EQ(pieces.DataList().size(), 3u);
  EXPECT_EQ(pieces.DataList()[0].id, 7);
  EXPECT_EQ(pieces.DataList()[0].rewardList, std::vector<int32_t>{3});
  // Comparing addresses shows that a lookup returns the stored row itself and not a copy.
  EXPECT_EQ(&pieces.Get(3), &pieces.DataList()[1]);
  // The index operator takes a key, not a position: key 1 is the third row, at position 2.
  EXPECT_EQ(&pieces[1], &pieces.DataList()[2]);
  EXPECT_EQ(pieces.GetOrDefault(5), nullptr);
  EXPECT_THROW(pieces.Get(5), KeyNotFound);

  const Card_Season none(Json::Array(), "card_season");
  EXPECT_TRUE(none.DataList().empty());
  EXPECT_EQ(none.GetOrDefault(0), nullptr);
  EXPECT_THROW(none.Get(0), KeyNotFound);
}

TEST(StoredValues, CardRowsPointToTheirGroupAndSeason) {
  {
    const Tables tables;
    for (const Card_SingleItem& card : tables.CardSingle().DataList()) {
      // The references must point into the same set of tables, so they stay valid only as long as
      // `tables` lives.
      EXPECT_EQ(card.groupRef, &tables.CardGroup().Get(card.group)) << card.id;
    }
    for (const Card_GroupItem& group : tables.CardGroup().DataList()) {
      EXPECT_EQ(group.seasonCodeRef, &tables.CardSeason().Get(group.seasonCode)) << group.id;
    }
  }
  // A key that names no row leaves the reference empty and fails nothing.
  Json groups = ReadTableAsset("card_group");
  groups[0].Set("seasonCode", 99);
  // Must happen before the next Tables is built, because the override is seen only by a load that
  // comes after it.
  engine::OverrideAsset(TablePath("card_group"), groups.Dump());
  const Tables tables;
  EXPECT_EQ(tables.CardGroup().DataList()[0].seasonCodeRef, nullptr);
  // There is no fixture to do this. The check above is an EXPECT, so this line is reached even
  // when it fails.
  engine::ClearAssetOverrides();
}

TEST(StoredValues, TablesAreLoadedInTheirFixedOrder) {
  std::vector<std::string_view> asked;
  const Tables tables([&](std::string_view name) {
    // Keeps views and not copies, so the names passed in must outlive the comparison below.
    asked.push_back(name);
    return ReadTableAsset(name);
  });
  // Compares names and order together. The count after it also notices a table added to or dropped
  // from both lists.
  EXPECT_EQ(asked, TableNames());
  EXPECT_EQ(asked.size(), 24u);
}

}  // namespace
}  // namespace cfg
