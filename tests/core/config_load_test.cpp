// The configuration load: the growth fund's table by the save, the order reserves' cap by the level, and a table
// that is missing or broken, which stops the game before it enters and leaves the save as it was.
#include <gtest/gtest.h>

#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "core_fixture.h"
#include "engine/assets/assets.h"
#include "engine/base/run_state.h"
#include "support/harness.h"

namespace core_test {
namespace {

using ConfigLoad = CoreTest;

// Returned by value, yet a Set on the result reaches the save, because copies of a Json object
// share their data.
Json Player() { return GameData::PlayerData(); }
Json Table(const std::string& path) { return engine::ReadJsonAsset("tables/" + path + ".json"); }

// A fund that is unlocked and carries no "new" flag stays on the old table. A missing or locked
// one moves to the new table and gains "new": true, while its popUp and receive values are kept.
TEST_F(ConfigLoad, TheGrowthFundKeepsTheTableOfASaveThatBoughtTheOldOne) {
  struct Case {
    const char* node;  ///< The save's "GrowthFund", or none.
    const char* table;
    const char* stored;
  };
  const Case cases[] = {
      {nullptr, "GrowthFundNew", R"({"unlock": false, "popUp": false, "receive": [0, 0], "new": true})"},
      {R"({"unlock": true, "popUp": true, "receive": [3, 0]})", "GrowthFund",
       R"({"unlock": true, "popUp": true, "receive": [3, 0]})"},
      {R"({"unlock": false, "popUp": true, "receive": [0, 0]})", "GrowthFundNew",
       R"({"unlock": false, "popUp": true, "receive": [0, 0], "new": true})"},
  };
  for (const Case& with : cases) {
    // Init fills the tables and may rewrite the save, so each case starts from a cleared run and a
    // new save.
    engine::ResetRunState();
    GameData::GetNewSaveData();
    if (with.node) {
      Player().Set("GrowthFund", Json::Parse(with.node));
    } else {
      // Removed explicitly, so the case does not depend on what a new save holds.
      Player().Remove("GrowthFund");
    }
    GameConfig::Init();
    EXPECT_EQ(GameConfig::Table().growthFundTable, Table(with.table)) << with.table;
    EXPECT_EQ(Player()["GrowthFund"], Json::Parse(with.stored));
    // Only a change is saved.
    if (with.node && std::string(with.node) == with.stored) continue;
    // Of the three cases only the unlocked one skips this check, as its node and its expected text
    // are the same string.
    EXPECT_EQ(StoredDocument("PlayerData")["GrowthFund"], Json::Parse(with.stored));
  }
}

// The step is strict: level 40 still gets 100 and level 41 gets 12. Level 1 comes last to show
// that the cap is worked out again by each Init and does not stick at 12.
TEST_F(ConfigLoad, SavesAboveLevelFortyRefillTwelveOrderReserves) {
  for (const auto& [level, cap] : {std::pair{40, 100}, std::pair{41, 12}, std::pair{1, 100}}) {
    engine::ResetRunState();
    GameData::GetNewSaveData();
    Player().Set("Level", level);
    GameConfig::Init();
    EXPECT_EQ(GameConfig::Get().orderStorageLimit, cap) << level;
    EXPECT_EQ(GameConfig::Get().energyVideoLimit, 3);
    EXPECT_EQ(GameConfig::Get().videoForStrength, 15);
  }
  EXPECT_EQ(GameConfig::FindGoods(701)->price, 128);
}

TEST_F(ConfigLoad, ATableThatIsMissingOrOfTheWrongKindIsNamed) {
  struct Case {
    const char* asset;
    // No value makes the asset missing; a text replaces its content.
    std::optional<std::string> text;
    const char* named;
  };
  const Case cases[] = {
      {"tables/Benefit.json", std::nullopt, "tables/Benefit.json"},
      {"tables/Task.json", "{}", "tables/Task.json: the file must hold an array"},
      {"tables/Shop.json", "{\"TripleGift\": [", "tables/Shop.json: the text is not JSON"},
      {"config/tables/card_bag.json", R"([{"id": 0}])", "config/tables/card_bag.json, row 0"},
  };
  for (const Case& with : cases) {
    engine::ResetRunState();
    // An override lasts until it is cleared, so the table broken by the previous case could
    // otherwise be the one reported. This also drops the empty order pools from SetUp.
    engine::ClearAssetOverrides();
    GameData::GetNewSaveData();
    engine::OverrideAsset(with.asset, with.text);
    try {
      GameConfig::Init();
      // Reached only if Init returned normally. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << with.asset << " was accepted";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(with.named), std::string::npos) << error.what();
    }
  }
}

TEST(MainLoadTables, ABrokenTableStopsTheGameOnTheLoginScreenAndLeavesTheSave) {
  test::Harness harness;
  harness.NewSave();
  const Json before = harness.Get("player");
  engine::OverrideAsset("config/tables/card_bag.json", R"([{"id": "one"}])");
  std::string error;
  try {
    // Start may return false or throw. Only the throw fills error, so a plain false passes here
    // but fails the search for the row and key below.
    EXPECT_FALSE(harness.Start());
  } catch (const test::HarnessError& thrown) {
    error = thrown.what();
  }
  // This test has no fixture whose TearDown would clear the override.
  engine::ClearAssetOverrides();
  EXPECT_NE(error.find("config/tables/card_bag.json, row 0, key id"), std::string::npos) << error;
  EXPECT_EQ(harness.Get("player"), before);
}

}  // namespace
}  // namespace core_test
