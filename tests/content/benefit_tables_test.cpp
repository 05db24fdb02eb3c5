// The benefit tables against what their pages read: the monthly card's daily amounts, the treasure pack's two rows,
// the track's free head and rising paid rounds, and the fund rows whose detail shows a piece.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset("tables/" + name + ".json"); }

/// Currencies and tokens, which are no board pieces.
bool IsToken(int id) { return id >= 3600 && id <= 3699; }

TEST(BenefitTables, TheMonthlyCardAndTheTreasurePackMatchTheirPages) {
  const Json benefit = Read("Benefit");
  // The card's day claims pay 50 gems and 100 energy, and its page adds up its total from these.
  EXPECT_EQ(benefit["Weekly"]["duration"].Int(), 30);
  EXPECT_EQ(benefit["Weekly"]["daily"], Json::Parse(R"({"gem": 50, "energy": 100})"));

  const Json treasure = benefit["Treasure"];
  ASSERT_EQ(treasure.Size(), 2);
  for (const Json& row : treasure.Items()) {
    EXPECT_GT(row["origin"].Int(), row["price"].Int());
    EXPECT_LE(row["reward"].Size(), 4) << "the page has four slots";
  }
}

TEST(BenefitTables, TheTrackOpensWithTwoEqualFreePacksAndItsRoundsGrowDearer) {
  const Json track = Read("Benefit")["Track1"];
  ASSERT_GE(track.Size(), 62);
  // A list rebuilt after one free pack offers row 0 again in place of row 1.
  EXPECT_EQ(track[0]["reward"], track[1]["reward"]);
  std::set<int> ids;
  for (int row = 0; row < track.Size(); ++row) {
    EXPECT_TRUE(ids.insert(track[row]["id"].Int()).second) << "row " << row;
    EXPECT_LE(track[row]["reward"].Size(), 3) << "a pack shows three rewards, row " << row;
    // The week's two free packs, then only paid ones: a free row later on would have no goods to buy it by.
    EXPECT_EQ(track[row]["price"].Int() > 0, row >= 2) << "row " << row;
  }
  // Each price level's paid rounds start six rows further on.
  for (int start : {2, 8, 14, 20}) {
    EXPECT_LE(track[start]["price"].Int(), track[start + 6]["price"].Int()) << "round at " << start;
  }
}

TEST(BenefitTables, EveryFundRowAfterTheFirstShowsAPieceInItsDetail) {
  for (const char* name : {"GrowthFundNew", "GrowthFund"}) {
    SCOPED_TRACE(name);
    const Json rows = Read(name);
    ASSERT_GE(rows.Size(), 2);
    ASSERT_LE(rows.Size(), 64);
    EXPECT_LE(rows[0]["level"].Int(), 13) << "the purchase reward is reached when the fund opens";
    for (int row = 1; row < rows.Size(); ++row) {
      EXPECT_GT(rows[row]["level"].Int(), rows[row - 1]["level"].Int()) << "row " << row;
      ASSERT_GE(rows[row]["reward"].Size(), 2) << "row " << row;
      EXPECT_FALSE(IsToken(rows[row]["reward"][1]["id"].Int())) << "row " << row;
    }
  }
}

}  // namespace
