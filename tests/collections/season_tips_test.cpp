// The season's tasks and tips on the board, and the daily rank reward of a ranking season.
#include "collections/season_pass/season_tips.h"

#include <gtest/gtest.h>

#include "board/chess_board.h"
#include "board/event_bar.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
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

/// A player of the season's level on the main screen, on the fourth day of the season of `code`.
void StartInSeason(test::Harness& harness, test::FeatureRun& run, const std::string& code) {
  const int64_t at = engine::FromLocalTime({.year = 2028, .month = 3, .day = 8, .hour = 10});
  run.Calendar({{.id = 41, .code = code, .startT = at - 3 * test::kDay, .endT = at + 20 * test::kDay}});
  harness.SetClock(at);
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(10));
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
}

// The four season tasks, by the parity of the season's day: coins count for the day's task on odd days and for the
// final task on even ones, served orders the other way round; a done task and a ranking season count nothing.
TEST(SeasonTasks, CountByTheDaysParityOnlyInATaskSeason) {
  test::Harness harness;
  test::FeatureRun run{harness};
  ASSERT_NO_FATAL_FAILURE(StartInSeason(harness, run, "season_2"));
  ASSERT_EQ(GameConfig::Season().code, 2);

  struct Case {
    const char* name;
    int code;
    int day;
    int doneStep;             ///< The step of the day's and final tasks before (the day's has 7 thresholds).
    std::vector<int> values;  ///< The four tasks' values after 300 coins, 20 gems, a merge and an order.
    const char* coinText;     ///< The coin tip, or empty when it did not change.
  };
  const Case cases[] = {
      {"odd day", 2, 3, 0, {300, 20, 1, 1}, "300/500"},
      {"even day", 2, 4, 0, {1, 20, 300, 1}, "300/3000"},
      {"tasks done", 2, 3, 7, {0, 20, 0, 1}, ""},
      {"a ranking season", 3, 3, 0, {0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConfig::Season().code = c.code;
    const Json season = GameData::PlayerData().Ensure("Season");
    season.Set("day", c.day);
    const Json tasks = Json::Array();
    for (int task = 0; task < 4; ++task) {
      tasks.Push(Json::Object({{"value", 0}, {"step", task == 0 || task == 2 ? c.doneStep : 0}}));
    }
    season.Set("task", tasks);
    const engine::Node tip = EventBar::Widget(SeasonTips::kSeasonTipsWidget).TryFind("seasonTipCurrency");
    tip.TryFind("progress").SetString("text", "");

    ChessBoard::CoinTaskCompleted(300);
    ChessBoard::GemTaskCompleted(20);
    ChessBoard::MergeTaskCompleted(0);
    ChessBoard::OrderTaskCompleted();
    std::vector<int> values;
    for (const Json& task : GameData::PlayerData()["Season"]["task"].Items()) values.push_back(task["value"].Int());
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(tip.TryFind("progress").GetString("text"), c.coinText);
  }
}

// A ranking season (odd code) that runs; the player leaves the board for the town.
class RankRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartInSeason(harness, run, "season_3"));
    // The season's check at the start has asked for today's reward already; each case asks again as on a new day.
    GameData::PlayerData()["Season"].Set("rankReward", false);
    GameData::SavePlayer();
    harness.Wait(1);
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
  // One reward page, which names the rank.
  EXPECT_NE(harness.Screen().Dump().find("日榜第2名"), std::string::npos);
  harness.Tap("SeasonRewardPage/getBtn");
  harness.Wait(1);
  test::CloseStartWindows(harness);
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
