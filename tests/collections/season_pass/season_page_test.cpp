// The season page's ladder: the row of the step reached and those around it stand in the first frame, the rest
// come in turn, and a row that came late claims, unlocks and completes its step like one built at once.
#include "collections/season_pass/season_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_rules.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/pop_manager.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

using test::kDay;
using test::kHour;

TEST(SeasonLadderOrder, BuildsOutwardFromTheStepReachedAndCoversEveryRowOnce) {
  struct Case {
    int centre;
    int count;
    std::vector<int> starts;
  };
  const Case cases[] = {
      {0, 5, {0, 1, 2, 3, 4}},
      {2, 5, {2, 3, 1, 4, 0}},
      {4, 5, {4, 3, 2, 1, 0}},
      {9, 5, {4, 3, 2, 1, 0}},  // past the last step: the last row first
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    const std::vector<int> order = SeasonPassPage::RowsOutwardFrom(c.centre, c.count);
    EXPECT_EQ(order, c.starts) << c.centre << " of " << c.count;
  }
  const std::vector<int> order = SeasonPassPage::RowsOutwardFrom(17, 30);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 30u);
  EXPECT_EQ(order.size(), 30u);
}

class SeasonPageTest : public ::testing::Test {
 protected:
  /// A season (the ranking season 3, or the task season 2) whose node stands at `step`; the page opened, and the
  /// first frame that shows it.
  SeasonPassPage* OpenAt(int step, int code = 3) {
    const std::string page = "SeasonPage_" + std::to_string(code);
    run.Calendar({{.id = 56, .code = "season_" + std::to_string(code), .startT = start, .endT = start + 28 * kDay}});
    if (!run.EnterMain(10, start + 2 * kDay + 10 * kHour)) return nullptr;
    const Json node = GameData::PlayerData()["Season"];
    node.Set("step", step);
    node.Set("point", 0);
    GameData::SavePlayer();
    PopManager::PopWindowImmediate(page);
    for (int frame = 0; frame < 60 && !UIManager::IsWindowOpen(page); ++frame) harness.Frames(1);
    return dynamic_cast<SeasonPassPage*>(UIManager::FindWindow(page));
  }
  static engine::Node Line(const SeasonItem* row, int line) { return row->Root().FindAll("line")[line]; }
  /// Whether the row's middle lies inside the list's view.
  static bool InView(const engine::Node& view, const SeasonItem* row) {
    const Vec2 middle = row->Root().WorldRect().Center();
    const engine::Rect shown = view.WorldRect();
    return middle.y > shown.min.y && middle.y < shown.max.y;
  }

  const int64_t start = engine::FromLocalTime({.year = 2028, .month = 5, .day = 1});
  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(SeasonPageTest, TheFirstFrameShowsTheStepReachedAndTheRowsBuiltLaterClaimUnlockAndComplete) {
  SeasonPassPage* page = OpenAt(20);
  ASSERT_TRUE(page);
  const int steps = GameConfig::Table().seasonTable["Step"].Size();
  ASSERT_EQ(steps, 30);
  // The rows around step 20 stand at once; the top of the ladder is still to come.
  for (int i = 18; i <= 22; ++i) EXPECT_TRUE(page->StepRow(i)) << i;
  EXPECT_FALSE(page->StepRow(0));
  // The first frame that shows the page shows the step reached in its ladder.
  harness.Frames(1);
  EXPECT_TRUE(InView(page->Root().Find("passportScroll"), page->StepRow(20)));
  // A line bought while rows are still to come: the later rows show it as well.
  GameData::AddReward(Json::Parse(R"([{"id": 3607, "count": 1}])"), "", GameData::kGrantSource);
  harness.Wait(1.5);
  for (int i = 0; i < steps; ++i) ASSERT_TRUE(page->StepRow(i)) << i;

  const engine::Node view = page->Root().Find("passportScroll");
  EXPECT_TRUE(InView(view, page->StepRow(20)));
  EXPECT_FALSE(InView(view, page->StepRow(0)));
  // Step 19 was reached; 20 is the one being worked on.
  EXPECT_TRUE(Line(page->StepRow(19), 0).Find("receiveBtn").Active());
  EXPECT_TRUE(Line(page->StepRow(20), 0).Find("mask").Active());
  for (const int i : {0, 20, 29}) {
    EXPECT_FALSE(Line(page->StepRow(i), 1).Find("lockIcon").Active()) << i;
    EXPECT_TRUE(Line(page->StepRow(i), 2).Find("lockIcon").Active()) << i;
  }

  // The row built last, step 0, brought into view and claimed by a tap on its free line, once.
  engine::Node(view).Ensure<ui::ScrollViewNevigation>().Navigate(1, 0, {});
  harness.Frames(2);
  ASSERT_TRUE(InView(view, page->StepRow(0)));
  const engine::Node claim = Line(page->StepRow(0), 0).Find("receiveBtn");
  ASSERT_TRUE(claim.Active());
  // The first claim shown in the ladder's order is step 0's free line.
  harness.Tap("SeasonPage_3/receiveBtn#0");
  harness.Wait(1);
  EXPECT_TRUE(SeasonRules::Claimed(harness.Get("player", "/Season"), 0, 0));
  EXPECT_FALSE(SeasonRules::Claimed(harness.Get("player", "/Season"), 0, 1));
  EXPECT_FALSE(claim.Active());
  EXPECT_TRUE(Line(page->StepRow(0), 0).Find("check").Active());

  // Step 20 completed while the page shows: its row uncovers and the list goes back to the step reached.
  const int need = GameConfig::Table().seasonTable["Step"][20]["point"].Int();
  GameData::GetSeasonPoint(need, false);
  page->RefreshWindow();
  harness.Wait(4);
  EXPECT_EQ(harness.Get("player", "/Season/step").Int(), 21);
  EXPECT_FALSE(Line(page->StepRow(20), 0).Find("mask").Active());
  EXPECT_TRUE(Line(page->StepRow(20), 0).Find("receiveBtn").Active());
  EXPECT_TRUE(InView(view, page->StepRow(21)));
}

TEST_F(SeasonPageTest, TheDaysTasksThatShowComeFirstAndTheRestEachWithItsOwnTarget) {
  SeasonPassPage* page = OpenAt(3, 2);
  ASSERT_TRUE(page);
  const size_t first = page->Root().FindAll("describe").size();
  EXPECT_GE(first, 2u);
  EXPECT_LT(first, 10u);
  harness.Wait(0.5);
  const std::vector<engine::Node> progress = page->Root().FindAll("progress");
  ASSERT_EQ(progress.size(), 10u);
  // A row set up without its task's target would read "value/0".
  for (const engine::Node& row : progress) EXPECT_FALSE(row.GetString("text").ends_with("/0")) << row.GetString("text");
}

TEST_F(SeasonPageTest, ALineOfSeveralRewardsShowsThemAllInItsBubbleBuiltOnFirstUse) {
  SeasonPassPage* page = OpenAt(2);
  ASSERT_TRUE(page);
  const engine::Node bubble = page->Root().Find("passportDetailBubble");
  EXPECT_TRUE(bubble.Children().empty()) << "nothing built before it shows";
  for (const int count : {3, 1}) {
    SCOPED_TRACE(count);
    Json rewards = Json::Array();
    for (int k = 0; k < count; ++k) rewards.Push(Json::Object({{"id", 3600 + k}, {"count", 5}}));
    page->ShowDetailBubble(rewards, {300, 700});
    harness.Wait(0.5);
    EXPECT_TRUE(bubble.Active());
    int shown = 0;
    for (const engine::Node& icon : bubble.FindAll("passportDetailIcons")) shown += icon.Active() ? 1 : 0;
    EXPECT_EQ(shown, count);
  }
}

}  // namespace
