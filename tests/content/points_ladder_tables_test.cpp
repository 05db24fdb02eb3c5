// The points ladder's two tables against what the ladder reads: steps that can be climbed and always pay, the title's
// totals, and one row for each scoring chain, keyed by its first scoring piece.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset("config/tables/" + name + ".json"); }

int CountOf(const Json& list, int id) {
  int count = 0;
  for (const Json& reward : list.Items()) count += reward["id"].Int() == id ? reward["count"].Int() : 0;
  return count;
}

TEST(PointsLadderTables, EveryStepCanBeClimbedAndPaysAndTheTitleHasSomethingToCount) {
  const Json steps = Read("activity_butterfly");
  ASSERT_GE(steps.Size(), 2) << "the page's ladder fill divides by the steps less one";
  int cardBags = 0;
  int decorPoints = 0;
  for (int row = 0; row < steps.Size(); ++row) {
    EXPECT_GT(steps[row]["point"].Int(), 0) << "a step of no points would be passed by any gain, row " << row;
    EXPECT_FALSE(steps[row]["noramlRewardList"].Empty())
        << "the widget and the rows show the first reward, row " << row;
    cardBags += CountOf(steps[row]["noramlRewardList"], 7204);
    decorPoints += CountOf(steps[row]["specialRewardList"], 2905);
  }
  EXPECT_GT(cardBags, 0);
  EXPECT_GT(decorPoints, 0);
}

TEST(PointsLadderTables, EachScoringChainHasOneRowKeyedByItsFirstScoringPiece) {
  const Json chains = Read("activity_butterfly_chesspoint");
  ASSERT_FALSE(chains.Empty());
  std::set<int> seen;
  for (const Json& row : chains.Items()) {
    const int chain = row["chessGroup"].Int();
    EXPECT_TRUE(seen.insert(chain).second) << "chain " << chain << " twice";
    EXPECT_EQ(row["key"].Int() / 100, chain) << "chain " << chain;
  }
}

}  // namespace
