// A ranking season: its points uploaded as two scores (but not in the first minutes of a day), its rankings window
// over good, failed and hostile answers, and a line bought while the season page is open.
#include <gtest/gtest.h>

#include <string>

#include "board/chess_board.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/promises.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

using test::kDay;
using test::kHour;

class SeasonRankingTest : public ::testing::Test {
 protected:
  void Enter(int64_t at) {
    run.Calendar({{.id = 55, .code = "season_3", .startT = start, .endT = start + 28 * kDay}});
    ASSERT_TRUE(run.EnterMain(10, at));
    harness.Requests();
  }
  int Uploads() {
    int count = 0;
    for (const Json& request : harness.Requests().Items()) {
      count += request["path"].String().find("saveRankInfoByEncrypt") != std::string::npos;
    }
    return count;
  }
  engine::Node Page(const char* name) const {
    const ui::BaseWindow* page = UIManager::FindWindow(name);
    return page ? page->Root() : engine::Node();
  }

  const int64_t start = engine::FromLocalTime({.year = 2028, .month = 5, .day = 1});
  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(SeasonRankingTest, PointsUploadBothScoresButNotJustAfterMidnight) {
  Enter(start + 2 * kDay + 10 * kHour);
  GameData::GetSeasonPoint(3, true);
  harness.Wait(1);
  EXPECT_EQ(Uploads(), 2);
  const Json node = harness.Get("player", "/Season");
  EXPECT_EQ(node["total"].Int(), 3);
  EXPECT_EQ(node["daily"].Int(), 3);
  // Points bought for gems are no score.
  GameData::GetSeasonPoint(5, false);
  harness.Wait(1);
  EXPECT_EQ(Uploads(), 0);
  EXPECT_EQ(harness.Get("player", "/Season/total").Int(), 3);
  // At 00:02 the points count but wait for a later gain to travel.
  ASSERT_TRUE(run.ComeBackAt(start + 3 * kDay + 2 * 60));
  harness.Requests();
  GameData::GetSeasonPoint(1, true);
  harness.Wait(1);
  EXPECT_EQ(Uploads(), 0);
  EXPECT_EQ(harness.Get("player", "/Season/total").Int(), 4);
}

TEST_F(SeasonRankingTest, MarkedPiecesPayOnlyIntoTheRunningSeasonsOwnNode) {
  Enter(start + 2 * kDay + 10 * kHour);
  EXPECT_TRUE(ChessBoard::SeasonPointsRun());
  const Json node = GameData::PlayerData()["Season"];
  node.Set("state", 1);
  EXPECT_FALSE(ChessBoard::SeasonPointsRun()) << "settled";
  node.Set("state", 0);
  node.Set("code", "season_1");
  EXPECT_FALSE(ChessBoard::SeasonPointsRun()) << "an older season's node";
  GameData::GetSeasonPoint(3, true);
  EXPECT_EQ(node["total"].Int(), 0);
  // The same code under another calendar entry is another edition: an ended one's node, or one kept without its
  // entry's id from a window that does not overlap the running one's.
  node.Set("code", "season_3");
  node.Set("id", 54);
  EXPECT_FALSE(ChessBoard::SeasonPointsRun()) << "another edition's node";
  node.Remove("id");
  node.Set("startT", start - 112 * kDay);
  node.Set("endT", start - 84 * kDay);
  EXPECT_FALSE(ChessBoard::SeasonPointsRun()) << "an earlier edition's node saved without its id";
  node.Set("id", 55);
  EXPECT_TRUE(ChessBoard::SeasonPointsRun()) << "the running edition's own node";
}

TEST_F(SeasonRankingTest, TheRankingsShowTheListAndGiveTheControlsBackOnAFailure) {
  Enter(start + 2 * kDay + 10 * kHour);
  harness.Server(Json::Parse(R"({"faults": [{"path": "group/info", "body":
      "{\"code\":200,\"data\":{\"userRankList\":[{\"rank\":1,\"channelUid\":9,\"nickname\":\"<color=#ff0000>红</color>\",\"score\":50,\"appIcon\":0}],\"userRankInfo\":{\"rank\":0,\"channelUid\":5,\"nickname\":\"\",\"score\":0}}}"}]})"));
  PopManager::PopWindowImmediate("SeasonRankPage_3");
  harness.Wait(2);
  const std::string texts = harness.Screen()["texts"].Dump();
  // A name from outside shows as it stands; the player without a rank is "not ranked", named by the uid.
  EXPECT_NE(texts.find("<color=#ff0000>红</color>"), std::string::npos);
  EXPECT_NE(texts.find("暂未上榜"), std::string::npos);
  EXPECT_NE(texts.find("用户5"), std::string::npos);
  harness.Server(Json::Parse(R"({"faults": [{"path": "rank", "status": 500}]})"));
  harness.Tap("seasonRankToggles#1");
  harness.Wait(2);
  const engine::Node page = Page("SeasonRankPage_3");
  ASSERT_TRUE(page);
  EXPECT_FALSE(page.Find("seasonRankLoading").Active());
  EXPECT_TRUE(engine::Button(page.Find("yesterdayRankBtn")).Interactable());
  for (const engine::Node& toggle : page.FindAll("seasonRankToggles")) {
    EXPECT_TRUE(engine::Button(toggle).Interactable());
  }
}

TEST_F(SeasonRankingTest, ALineBoughtWhileThePageIsOpenOpensItsRewardsAtOnce) {
  Enter(start + 2 * kDay + 10 * kHour);
  harness.Tap("seasonBtn");
  harness.Wait(1);
  const engine::Node page = Page("SeasonPage_3");
  ASSERT_TRUE(page);
  GameData::AddReward(Json::Parse(R"([{"id": 3607, "count": 1}])"), "", GameData::kGrantSource);
  harness.Wait(1);
  EXPECT_FALSE(page.FindAll("passportUnlockBtn")[0].Active());
  EXPECT_TRUE(page.FindAll("passportUnlockBtn")[1].Active());
  // Step 0 is reached: its free and first bought line offer their claims; the luxury line stays locked.
  const engine::Node row = page.FindAll("line")[0].Parent();
  const std::vector<engine::Node> lines = row.FindAll("line");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].Find("receiveBtn").Active());
  EXPECT_TRUE(lines[1].Find("receiveBtn").Active());
  EXPECT_FALSE(lines[1].Find("lockIcon").Active());
  // A line that cannot be claimed has no claim button made yet.
  const engine::Node locked = lines[2].TryFind("receiveBtn");
  EXPECT_FALSE(locked && locked.Active());
  EXPECT_TRUE(lines[2].Find("lockIcon").Active());
}

}  // namespace

namespace {

// The tutorial's step on the unlock button finds one that shows, or goes on at the rules when both lines are already
// unlocked: a step on a hidden button held the screen for good.
TEST_F(SeasonRankingTest, TheTutorialSkipsTheUnlockButtonsOfLinesAlreadyUnlocked) {
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "both lines unlocked" : "the first line unlocked");
    Enter(start + 2 * kDay + 10 * kHour);
    GameData::PlayerData()["Season"].Set("unlock", Json::Array({true, both}));
    GuidePage::CheckFeatureGuide("season", 0, {});
    harness.Wait(1);
    harness.Tap("seasonBtn");
    harness.Wait(2);
    ASSERT_TRUE(Page("SeasonPage_3"));
    EXPECT_FALSE(test::InputHeld());
    if (!both) {
      harness.Tap("passportUnlockBtn");
      harness.Wait(1);
      EXPECT_TRUE(UIManager::IsWindowOpen("SeasonUnlockPage_3"));
    } else {
      harness.Tap("SeasonPage_3/passportRulesBtn");
      harness.Wait(1);
      EXPECT_TRUE(UIManager::IsWindowOpen("SeasonRulesPage"));
    }
    GuidePage::StopStep();
    harness.Stop();
  }
}

}  // namespace
