// The piece, card and pop-up catalogues: their look-ups, and files that break them.
#include <gtest/gtest.h>

#include "core/databases/database_load.h"
#include "core_fixture.h"
#include "engine/assets/assets.h"

namespace core_test {
namespace {

using Catalogues = CoreTest;

// Returns the message of an AssetError. Any other exception passes through and fails the test, and
// "no error" makes a search for the expected text fail when the load succeeds.
std::string ErrorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const engine::AssetError& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(Catalogues, APieceIsFoundByChainAndLevel) {
  GameConfig::LoadDatabases();
  const GroupDatabase& pieces = GameConfig::Database().groupDatabase;
  // An id is the chain times 100 plus the place in the chain, counted from zero: 2301 is chain 23,
  // item 1. Addresses are compared, so the look-up must return the catalogue's own entry and not a
  // copy.
  EXPECT_EQ(&pieces.GetInfo(2301), &pieces.itemsDatabases[23].items[1]);
  EXPECT_EQ(&pieces.GetInfo(7100), &pieces.itemsDatabases[71].items[0]);
  EXPECT_EQ(pieces.GetInfo(7100).sprite, "Piece/7100");
  EXPECT_FALSE(pieces.Has(-1));
  // The first id after the last chain.
  EXPECT_FALSE(pieces.Has(pieces.ChainCount() * 100));
  EXPECT_THROW(pieces.GetInfo(-1), std::out_of_range);

  const CardGroupDatabase& album = GameConfig::Database().cardGroupDatabase;
  // A card id puts the season before its last four digits and the group in the next two: 30207 is
  // season 3, group 2. The final 07 plays no part in finding the group.
  EXPECT_EQ(&album.GetGroupInfo(30207), &album.seasons[3].groups[2]);
  EXPECT_THROW(album.GetGroupInfo(990000), std::out_of_range);
}

TEST_F(Catalogues, TheFirstPopUpRuleWhoseNameBeginsTheWindowsNameWins) {
  const PopWindowDatabase rules =
      GameConfig::ReadPopWindowDatabase(Json::Parse(R"({"popViews": [{"name": "SeasonPage_", "priority": 5},
                                   {"name": "SeasonPage_3", "priority": 1, "canRepeate": true},
                                   {"name": "Shop", "priority": 9}]})"),
                                        "rules");
  ASSERT_TRUE(rules.GetPopByName("SeasonPage_3"));
  // The second rule fits the name exactly, but the first is also a beginning of it and stands
  // earlier in the file, so its priority of 5 wins over 1.
  EXPECT_EQ(rules.GetPopByName("SeasonPage_3")->priority, 5);
  // Matching goes by letters and not by whole words, so "Shop" also catches "ShoppingPage".
  EXPECT_EQ(rules.GetPopByName("ShoppingPage")->priority, 9);
  EXPECT_EQ(rules.GetPopByName("VipPage"), nullptr);
  // An empty name would catch every window after it, so a file cannot hold one.
  EXPECT_NE(ErrorOf([] {
              GameConfig::ReadPopWindowDatabase(Json::Parse(R"({"popViews": [{"name": "", "priority": 1}]})"), "x");
            }).find("popViews[0].name"),
            std::string::npos);
}

TEST_F(Catalogues, AValueOfTheWrongKindNamesTheFileTheEntryAndTheKey) {
  struct Case {
    const char* chain;
    // The part of the message that must name the key and, in some cases, the reason.
    const char* names;
  };
  // Places in a key path count from zero, so the second product of the second item is
  // items[1].boxInfo.products[1]. Fractions and numbers in quotes are refused rather than
  // converted, and 5000000000 is refused because a signed 32-bit number ends at 2147483647.
  const Case cases[] = {
      {R"({"type": "Gadget", "group": "x", "items": []})", "key type: one of Product"},
      {R"({"type": "Product", "group": "x", "items": [{"name": "a", "price": "3"}]})",
       "key items[0].price: a whole number is required, found the text \"3\""},
      {R"({"type": "Producer", "group": "x", "items": [{"name": "a"}, {"name": "b", "boxInfo": {"products":
         [{"id": 101, "probability": 50}, {"id": 102, "probability": 2.5}]}}]})",
       "key items[1].boxInfo.products[1].probability: a whole number is required"},
      {R"({"type": "Product", "group": "x", "items": [{"name": "a", "gem": 5000000000}]})",
       "key items[0].gem: 5000000000 does not fit in 32 bits"},
      {R"({"type": "Product", "group": "x", "items": [{"describe": "no name"}]})", "key items[0].name"},
      {R"({"type": "Product", "group": "x", "items": [{"name": "a", "source": [100, "101"]}]})",
       "key items[0].source[1]"},
  };
  for (const Case& with : cases) {
    const std::string error = ErrorOf(
        [&with] { GameConfig::ReadItemDatabase(Json::Parse(with.chain), 7, "tables/GroupDatabase/07_x.json"); });
    // The file and the key are searched for separately, so a failure shows which of them the
    // message lacks.
    EXPECT_NE(error.find("tables/GroupDatabase/07_x.json, key "), std::string::npos) << error;
    EXPECT_NE(error.find(with.names), std::string::npos) << error;
  }
}

TEST_F(Catalogues, AMissingOrMalformedFileStopsTheLoad) {
  // The three overrides fail at different stages: no file, valid JSON of the wrong kind, and text
  // that breaks off. Each replaces the one before for the same path, and TearDown clears the last.
  engine::OverrideAsset("tables/CardGroupDatabase.json", std::nullopt);
  EXPECT_NE(ErrorOf(GameConfig::LoadDatabases).find("tables/CardGroupDatabase.json"), std::string::npos);
  engine::OverrideAsset("tables/CardGroupDatabase.json", "[1, 2]");
  EXPECT_NE(ErrorOf(GameConfig::LoadDatabases).find("must hold an object"), std::string::npos);
  engine::OverrideAsset("tables/CardGroupDatabase.json", "{\"seasons\": [");
  EXPECT_NE(ErrorOf(GameConfig::LoadDatabases).find("not JSON"), std::string::npos);
}

}  // namespace
}  // namespace core_test
