// The season's tasks and tips on the board, and the daily rank reward of a ranking season.
#include "collections/season_pass/season_tips.h"

#include <gtest/gtest.h>

#include "board/chess_board.h"
#include "engine/base/calendar.h"
#include "events/board_events.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace {

TEST(SeasonTaskTexts, ShowTheNextThresholdOrTheLastOneFull) {
  const Json thresholds = Json::Parse("[500, 2000, 5000]");
  const std::pair<int, const char*> cases[] = {
      {300, "300/500"}, {2000, "2000/2000"}, {2001, "2001/5000"}, {6000, "5000/5000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SeasonTips::ThresholdText(value, thresholds), text);
  const std::pair<int, const char*> merges[] = {{1, "1/100"}, {100, "100/100"}, {101, "1/100"}, {200, "100/100"}};
  for (const auto& [count, text] : merges) EXPECT_EQ(SeasonTips::MergeText(count), text);
}

TEST(SeasonRankReward, PaysTheFirstFiveRanks) {
  struct Case {
    int rank, id, count;
  };
  const Case cases[] = {{1, 3601, 100}, {2, 3601, 30}, {3, 3601, 20}, {4, 3602, 50},
                        {5, 3602, 30},  {6, 0, 0},     {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SeasonTips::RewardOfRank(c.rank).id, c.id) << c.rank;
    EXPECT_EQ(SeasonTips::RewardOfRank(c.rank).count, c.count) << c.rank;
  }
}

// A ranking season (odd code) that runs; the player leaves the board for the town.
class RankRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const int64_t at = engine::FromLocalTime({.year = 2028, .month = 3, .day = 8, .hour = 10});
    run.Calendar({{.id = 41, .code = "season_3", .startT = at - 3 * test::kDay, .endT = at + 20 * test::kDay}});
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
    gems = harness.Get("player", "/Gem").Int();
  }

  void ExitBoard() {
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    ChessBoard::ExitCook();
  }

  test::Harness harness;
  test::FeatureRun run{harness};
  int gems = 0;
};

TEST_F(RankRewardTest, ARefusedAnswerChangesNothing) {
  harness.Server(Json::Parse(R"({"faults":[{"path":"group/info","code":500}]})"));
  ExitBoard();
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems);
  EXPECT_FALSE(harness.Get("player", "/Season/rankReward").Bool());
}

TEST_F(RankRewardTest, AnAnswerWithoutAWholeRankChangesNothing) {
  harness.Server(
      Json::Parse(R"({"faults":[{"path":"group/info","body":"{\"code\":200,\"data\":{\"userRankInfo\":{}}}"}]})"));
  ExitBoard();
  harness.Wait(2);
  EXPECT_FALSE(harness.Get("player", "/Season/rankReward").Bool());
}

TEST_F(RankRewardTest, TwoTriggersBeforeTheAnswerPayOnce) {
  harness.Server(Json::Parse(
      R"({"faults":[{"path":"group/info","body":"{\"code\":200,\"data\":{\"userRankInfo\":{\"rank\":2}}}"}]})"));
  // Both ask before either answer is in, as the season check and a quick exit can.
  ChessBoard::GetSeasonRankReward();
  ChessBoard::GetSeasonRankReward();
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems + 30);
  EXPECT_TRUE(harness.Get("player", "/Season/rankReward").Bool());
  ExitBoard();
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems + 30);
}

TEST_F(RankRewardTest, ARankWithoutARewardMarksTheDayHandled) {
  ExitBoard();
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems);
  EXPECT_TRUE(harness.Get("player", "/Season/rankReward").Bool());
}

}  // namespace
