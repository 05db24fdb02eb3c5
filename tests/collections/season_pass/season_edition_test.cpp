// A season code that the calendar brings back months later, under a new entry: the player who left during one
// edition and comes back during the next finds the old season settled, once, and the new one started fresh; a
// player who comes back within the same edition keeps what was earned. Saves made before the node kept its entry's
// id are told apart by their window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace {

using test::kDay;
using test::kHour;

class SeasonEditionTest : public ::testing::Test {
 protected:
  /// A new player in January's edition of ranking season 1, who leaves at step 3 with 30 points and the first
  /// bought line; `keepId` false stands for a save made before the node kept its entry's id.
  void PlayJanuary(bool keepId) {
    if (harness.Running()) harness.Stop();
    run.Calendar({january});
    ASSERT_TRUE(run.EnterMain(10, january.startT + kHour));
    const Json node = GameData::PlayerData()["Season"];
    ASSERT_EQ(node["code"].String(), "season_1");
    node.Set("step", 3);
    node.Set("point", 30);
    node["unlock"].Set(0, true);
    if (!keepId) node.Remove("id");
    GameData::SavePlayer();
    harness.Wait(0.1);
  }
  Json Node() const { return harness.Get("player", "/Season"); }

  const int64_t epoch = engine::FromLocalTime({.year = 2027, .month = 1, .day = 4});
  const test::CalendarWindow january{.id = 10000, .code = "season_1", .startT = epoch, .endT = epoch + 28 * kDay};
  // Sixteen weeks on, the same code comes round again.
  const test::CalendarWindow april{
      .id = 10004, .code = "season_1", .startT = epoch + 112 * kDay, .endT = epoch + 140 * kDay};
  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(SeasonEditionTest, TheNextEditionOfTheCodeSettlesTheOldSeasonOnceAndStartsAfresh) {
  for (const bool keepId : {true, false}) {
    SCOPED_TRACE(keepId ? "a node with its entry's id" : "a node saved without one");
    PlayJanuary(keepId);
    run.Calendar({april});
    const test::SaveMark before = run.Mark();
    harness.Stop();
    harness.SetClock(april.startT + 2 * kDay);
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    std::vector<std::string> seen;
    test::CloseStartWindows(harness, &seen);
    // One notice window tells both: January's end first, then April's start, neither lost to the other.
    EXPECT_EQ(test::NoticesSeen(seen, "SeasonNoticePage_1", "赛季已结束"), (std::vector<std::string>{"end", "start"}));
    // Steps 0 to 2 of the free line and of the bought one: the free line's chest, the bought line's gems and chest.
    EXPECT_EQ(run.Gained(before, 2500), 1);
    EXPECT_EQ(run.Gained(before, 3601), 10);
    EXPECT_EQ(run.Gained(before, 2700), 1);
    const Json node = Node();
    EXPECT_EQ(node["id"].Int(), april.id);
    EXPECT_EQ(node["state"].Int(), 0);
    EXPECT_EQ(node["step"].Int(), 1);
    EXPECT_EQ(node["point"].Int(), 0);
    EXPECT_FALSE(node["unlock"][0].Bool());
    EXPECT_EQ(node["endT"].Long(), april.endT);
    // A later start in April pays January nothing more.
    const test::SaveMark settled = run.Mark();
    ASSERT_TRUE(run.ComeBackAt(april.startT + 3 * kDay));
    EXPECT_EQ(run.Gained(settled, 2500), 0);
    EXPECT_EQ(run.Gained(settled, 2700), 0);
    EXPECT_EQ(Node()["id"].Int(), april.id);
  }
}

TEST_F(SeasonEditionTest, ComingBackWithinTheSameEditionKeepsTheSeason) {
  for (const bool keepId : {true, false}) {
    SCOPED_TRACE(keepId ? "a node with its entry's id" : "a node saved without one");
    PlayJanuary(keepId);
    const test::SaveMark before = run.Mark();
    ASSERT_TRUE(run.ComeBackAt(january.startT + 10 * kDay));
    EXPECT_EQ(run.Gained(before, 2500), 0);
    const Json node = Node();
    EXPECT_EQ(node["id"].Int(), january.id);
    EXPECT_EQ(node["state"].Int(), 0);
    EXPECT_EQ(node["step"].Int(), 3);
    EXPECT_EQ(node["point"].Int(), 30);
    EXPECT_TRUE(node["unlock"][0].Bool());
  }
}

}  // namespace
