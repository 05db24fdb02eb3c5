// The season pass's rules over a node and a table: the day's claimable tasks and their points, the claims of the
// three lines and what an end pays, and the red dot's count.
#include "collections/season_pass/season_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Three steps of 10 points, each line one reward of its own id (step x 10 + line), and a task table.
Json Table() {
  return Json::Parse(R"({
    "Step": [
      {"point": 0, "reward": [[{"id": 3600, "count": 1}], [{"id": 3601, "count": 1}], [{"id": 3602, "count": 1}]]},
      {"point": 10, "reward": [[{"id": 3600, "count": 2}], [{"id": 3601, "count": 2}], [{"id": 3602, "count": 2}]]},
      {"point": 10, "reward": [[{"id": 3600, "count": 3}], [{"id": 3601, "count": 3}], [{"id": 3602, "count": 3}]]}
    ],
    "Task": {"CoinRequire": [100, 300, 800, 1000, 2000, 3000, 4000], "OrderRequire": [2, 4, 6, 8, 10, 12, 14],
             "GemRequire": 50, "FinalRequire": [3000, 20],
             "NormalReward": [[1, 2, 3, 4, 5, 6, 7], [11, 12, 13, 14, 15, 16, 17], [21, 22, 23, 24, 25, 26, 27]],
             "GemReward": [30, 31, 32], "FinalReward": [40, 41, 42]}
  })");
}

Json Node(int day, std::vector<std::pair<int, int>> slots) {
  Json tasks = Json::Array();
  for (const auto& [value, step] : slots) tasks.Push(Json::Object({{"value", value}, {"step", step}}));
  return Json::Object({{"step", 1},
                       {"day", day},
                       {"unlock", Json::Array({false, false})},
                       {"reward", Json::Array({Json::Array({0, 0}), Json::Array({0, 0}), Json::Array({0, 0})})},
                       {"task", tasks}});
}

TEST(SeasonTasks, ClaimableByTheDaysKindInTheListsOrder) {
  struct Case {
    const char* name;
    int day;
    std::vector<std::pair<int, int>> slots;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"coins on a coin day", 1, {{350, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 1}},
      {"after the claim of two", 1, {{350, 2}, {0, 0}, {0, 0}, {0, 0}}, {}},
      {"the same count on an order day", 2, {{350, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 1, 2, 3, 4, 5, 6}},
      {"final (orders on a coin day) and gems", 1, {{0, 0}, {50, 0}, {20, 0}, {0, 0}}, {8, 7}},
      {"final and gems taken", 1, {{0, 0}, {50, 1}, {20, 1}, {0, 0}}, {}},
      {"final on an order day counts coins", 2, {{0, 0}, {0, 0}, {3000, 0}, {0, 0}}, {8}},
      {"250 merges", 1, {{0, 0}, {0, 0}, {0, 0}, {250, 0}}, {9, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeasonRules::ClaimableTasks(Node(c.day, c.slots), Table()), c.ids) << c.name;
  }
  // A node without its task slots (a ranking season's, or an old save's) has nothing to claim.
  EXPECT_TRUE(SeasonRules::ClaimableTasks(Json::Object({{"day", 1}}), Table()).empty());
}

TEST(SeasonTasks, PayByTheTierOfTheDayTheLastTierBeyond) {
  const std::vector<std::pair<int, int>> slots = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  struct Case {
    int day, id, points;
  };
  const Case cases[] = {{0, 0, 1},  {3, 6, 7},  {4, 0, 11}, {8, 2, 23},  {40, 0, 21},
                        {9, 7, 32}, {1, 8, 40}, {5, 8, 41}, {1, 9, 100}, {1, 10, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SeasonRules::TaskPoints(Node(c.day, slots), Table(), c.id), c.points) << c.day << " " << c.id;
  }
  // The day's targets, and the final task's of the other kind.
  EXPECT_EQ(SeasonRules::TaskTarget(Node(1, slots), Table(), 1), 300);
  EXPECT_EQ(SeasonRules::TaskTarget(Node(2, slots), Table(), 1), 4);
  EXPECT_EQ(SeasonRules::TaskTarget(Node(1, slots), Table(), 8), 20);
  EXPECT_EQ(SeasonRules::TaskTarget(Node(2, slots), Table(), 8), 3000);
}

TEST(SeasonLines, AnEndPaysEachReachedUnclaimedStepOnceOnItsOpenLines) {
  Json node = Node(0, {});
  node.Set("step", 3);
  node["unlock"].Set(0, true);
  SeasonRules::SetClaimed(node, 1, 0);
  const Json free = SeasonRules::TakeUnclaimed(node, Table(), 0);
  EXPECT_EQ(free, Json::Parse(R"([{"id": 3600, "count": 1}, {"id": 3600, "count": 3}])"));
  EXPECT_EQ(SeasonRules::TakeUnclaimed(node, Table(), 1).Size(), 3);
  // The luxury line is not bought: nothing, and no bits.
  EXPECT_TRUE(SeasonRules::TakeUnclaimed(node, Table(), 2).Empty());
  EXPECT_FALSE(SeasonRules::Claimed(node, 0, 2));
  // Taken once, the lines are claimed: a second end pays nothing.
  for (int line = 0; line < 2; ++line) {
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(SeasonRules::Claimed(node, step, line)) << step << line;
    EXPECT_TRUE(SeasonRules::TakeUnclaimed(node, Table(), line).Empty());
  }
  // A step not reached is never paid.
  node.Set("step", 2);
  node["unlock"].Set(1, true);
  EXPECT_EQ(SeasonRules::TakeUnclaimed(node, Table(), 2).Size(), 2);
}

TEST(SeasonLines, ClaimBitsSpanTwoWords) {
  Json node = Node(0, {});
  SeasonRules::SetClaimed(node, 31, 1);
  SeasonRules::SetClaimed(node, 32, 1);
  EXPECT_TRUE(SeasonRules::Claimed(node, 31, 1));
  EXPECT_TRUE(SeasonRules::Claimed(node, 32, 1));
  EXPECT_FALSE(SeasonRules::Claimed(node, 31, 0));
  EXPECT_EQ(node["reward"][1][1].Int(), 1);
  // A node saved without claim words gets them.
  Json bare = Json::Object({{"step", 1}});
  SeasonRules::SetClaimed(bare, 0, 2);
  EXPECT_TRUE(SeasonRules::Claimed(bare, 0, 2));
}

TEST(SeasonLines, MergedAddsEqualIdsInTheOrderMet) {
  const Json merged = SeasonRules::Merged(Json::Parse(
      R"([{"id": 2300, "count": 1}, {"id": 3601, "count": 10}, {"id": 2300, "count": 2}, {"id": 3601, "count": 5}])"));
  EXPECT_EQ(merged, Json::Parse(R"([{"id": 2300, "count": 3}, {"id": 3601, "count": 15}])"));
}

TEST(SeasonRedDot, CountsTasksAndTheRewardsWaitingOnOpenLines) {
  Json node = Node(1, {{350, 0}, {50, 0}, {0, 0}, {120, 0}});
  node.Set("step", 2);
  // Two thresholds, the gem task and one hundred merges; two free rewards.
  EXPECT_EQ(SeasonRules::RedPointCount(node, Table(), true), 4 + 2);
  EXPECT_EQ(SeasonRules::RedPointCount(node, Table(), false), 2);
  node["unlock"].Set(1, true);
  SeasonRules::SetClaimed(node, 0, 0);
  EXPECT_EQ(SeasonRules::RedPointCount(node, Table(), false), 1 + 2);
}

}  // namespace
