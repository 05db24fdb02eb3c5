// The schedules that the main screen keeps itself: the chest ladder's yearly window and the one-day task's weekly one.
#include <gtest/gtest.h>

#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "activities/chest_ladder/chest_ladder_widget.h"
#include "activities/one_day_task/one_day_schedule.h"
#include "activities/one_day_task/one_day_widget.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

// The tests check two calendar windows twice: first as plain functions of a given instant, then
// through whole game starts. The fixture sets the clock and a fresh save before it starts the
// game, since the start reads both to open or settle an event. The results are then read back from
// the player's document, the side buttons, the boards' copies and the window queue. One test
// instead plays across the ladder's end with the game open, to show that the settlement pays a
// single time.
bool Queued(const std::string& window) {
  for (const std::string& name : PopManager::PendingWindows()) {
    if (name == window) return true;
  }
  return false;
}

// Builds an instant from local calendar fields, with months counted from 1. Inputs and expected
// values both come from here, so they are compared on the same local clock.
int64_t At(int year, int month, int day, int hour = 0, int minute = 0) {
  return engine::FromLocalTime({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
}

// The window includes its start and excludes its end: 23:59 on 4 February is inside, midnight of
// the 5th is outside. The 2031 case shows that it returns in other years.
TEST(ChestLadderWindow, RunsFromThe25thOfJanuaryToThe4thOfFebruary) {
  struct Case {
    int64_t at;
    bool inside;
  };
  const Case cases[] = {
      {At(2028, 1, 24, 23, 59), false}, {At(2028, 1, 25), true},     {At(2028, 2, 4, 23, 59), true},
      {At(2028, 2, 5), false},          {At(2031, 1, 31, 12), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChestLadder::InWindow(c.at), c.inside) << engine::FormatLocalTime(c.at, "yyyy-MM-dd HH:mm");
  // The end is the first instant outside the window. It falls in the same year, whether asked from
  // the January or the February side.
  EXPECT_EQ(ChestLadder::EndOfWindow(At(2028, 1, 26, 9)), At(2028, 2, 5));
  EXPECT_EQ(ChestLadder::EndOfWindow(At(2031, 2, 3)), At(2031, 2, 5));
}

TEST(ChestLadderBadge, CountsUnclaimedPassRewards) {
  // Two ranks reached with nothing claimed give 2 on the unbought pass, as its paid line does not
  // count. The 120 points add 120 / 50 = 2 whole keys, which makes 4.
  const Json chest = Json::Parse(R"({"point":120,"pass":{"step":2,"receive":[0,0],"unlock":false}})");
  EXPECT_EQ(ChestLadder::UnclaimedPassRewards(chest) + chest["point"].Int() / 50, 4);
  // The claims are bit masks by rank. With three ranks reached, 1 marks rank 0 and leaves two free
  // rewards, while 6 marks ranks 1 and 2 and leaves one paid reward.
  const Json paid = Json::Parse(R"({"pass":{"step":3,"receive":[1,6],"unlock":true}})");
  EXPECT_EQ(ChestLadder::UnclaimedPassRewards(paid), 2 + 1);
}

TEST(OneDayWindow, RunsFromThursdayEveningToFridayAfternoon) {
  // 27 January 2028 is a Thursday.
  struct Case {
    int64_t at;
    bool inside;
  };
  // Both edges are tried to the minute: 18:00 on Thursday is in and 17:00 on Friday is out.
  // Wednesday at 20:00 shows that the hour alone does not decide.
  const Case cases[] = {
      {At(2028, 1, 27, 17, 59), false}, {At(2028, 1, 27, 18), true},  {At(2028, 1, 28, 16, 59), true},
      {At(2028, 1, 28, 17), false},     {At(2028, 1, 26, 20), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OneDayTask::InWindow(c.at), c.inside) << engine::FormatLocalTime(c.at, "ddd HH:mm");
  EXPECT_EQ(OneDayTask::CycleStart(At(2028, 1, 28, 10)), At(2028, 1, 27, 18));
  // At the exact start the cycle is the one now beginning, not last week's.
  EXPECT_EQ(OneDayTask::CycleStart(At(2028, 1, 27, 18)), At(2028, 1, 27, 18));
}

class ScheduleStartTest : public ::testing::Test {
 protected:
  // The clock and the level must be in place before Start. A failed ASSERT in here leaves only
  // this helper, so the calling test still runs on.
  void StartAt(int64_t at, int level) {
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(level));
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
  }
  test::Harness harness;
};

TEST_F(ScheduleStartTest, AChestLadderBegunIn2028EndsOnThe5thOfFebruary2028AndKeepsItsButton) {
  StartAt(At(2028, 1, 26, 10), 10);
  // The end is the window's own, not a length counted from the first start: beginning a day late
  // gives no extra day.
  EXPECT_EQ(harness.Get("player", "/ChestActivity/endT").Long(), At(2028, 2, 5));
  EXPECT_EQ(harness.Get("player", "/ChestActivity/pass/step").Int(-1), 0);
  test::CloseStartWindows(harness);
  harness.Wait(3);
  EXPECT_TRUE(ui::SideEntryShown("chestActivityBtn"));
}

TEST(ChestLadderEnd, SettlesOnceAsItsEndPassesWithTheGameOpen) {
  test::Harness harness;
  test::FeatureRun run{harness};
  const int64_t end = At(2028, 2, 5);
  // Starting two minutes early lets the ladder open normally, so the end arrives during play and
  // not at a start.
  harness.SetClock(end - 120);
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(10));
  harness.SetDocument("player", "/Energy", Json(100));  // full, so that no refill mixes in
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  ASSERT_EQ(harness.Get("player", "/ChestActivity/pass/step").Int(-1), 0);
  // 260 points hold 260 / 50 = 5 whole keys; the remaining 10 pay nothing. The pass stays at step
  // 0, so it adds no reward of its own.
  GameData::PlayerData()["ChestActivity"].Set("point", 260);
  GameData::SavePlayer();
  const int64_t energy = harness.Get("player", "/Energy").Long();

  run.RunUntil(end - 5);
  EXPECT_EQ(harness.Get("player", "/ChestActivity/pass/step").Int(), 0) << "not before its end";
  run.RunUntil(end + 2);
  EXPECT_EQ(harness.Get("player", "/ChestActivity/pass/step").Int(), -1);
  EXPECT_EQ(harness.Get("player", "/Energy").Long(), energy + 5) << "its five keys paid as energy";
  EXPECT_FALSE(ui::SideEntryShown("chestActivityBtn"));
  // The notice may be open already or still waiting behind another window, so either counts.
  EXPECT_TRUE(UIManager::IsWindowOpen("ChestActivityNoticePage") || Queued("ChestActivityNoticePage"));

  // Nothing more as the game plays on, nor at the next start.
  test::CloseStartWindows(harness);
  run.RunUntil(end + 10);
  ASSERT_TRUE(run.ComeBackAt(end + test::kHour));
  EXPECT_EQ(harness.Get("player", "/Energy").Long(), energy + 5);
  EXPECT_FALSE(Queued("ChestActivityNoticePage"));
}

TEST_F(ScheduleStartTest, TheChestLadderAndTheOneDayTaskStandOnTheBoardOnceAsTheirWidgets) {
  // Thursday 27 January at 19:00 lies in both windows, so both widgets are due at once.
  StartAt(At(2028, 1, 27, 19), 10);
  test::CloseStartWindows(harness);
  struct Case {
    const char* entry;
    const char* widget;
    const char* page;
  };
  const Case cases[] = {
      {"chestActivityBtn", ChestLadderWidget::kName, "ChestActivityPage"},
      {"oneDayBtn", OneDayWidget::kName, "OneDayTaskPage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const engine::Button copy = ui::SideEntryBoardCopy(c.entry);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.Name(), c.widget) << "the board's copy is the widget, not a button beside it";
    EXPECT_TRUE(copy.Active());
    copy.Click();
    harness.Wait(1);
    ASSERT_TRUE(UIManager::IsWindowOpen(c.page));
    // The page is closed before the next round, so it cannot cover the next entry.
    UIManager::FindWindow(c.page)->CloseWindow();
    harness.Wait(1);
  }
}

TEST_F(ScheduleStartTest, ThursdayAtSixStartsTheOneDayTask) {
  StartAt(At(2028, 1, 27, 18), 10);
  const Json task = harness.Get("player", "/OneDayTask");
  EXPECT_EQ(task["step"].Int(-1), 0);
  EXPECT_EQ(task["startT"].Long(), At(2028, 1, 27, 18));
  EXPECT_EQ(task["endT"].Long(), At(2028, 1, 28, 17));
}

TEST_F(ScheduleStartTest, TheLadderAfterItsWindowIsSettledOnce) {
  // StartAt does not fit here: the old ladder has to be written after NewSave and before Start.
  harness.SetClock(At(2028, 2, 5, 9));
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(10));
  harness.SetDocument(
      "player", "/ChestActivity",
      Json::Parse(R"({"endT":0,"point":60,"pass":{"point":0,"step":2,"receive":[0,0],"unlock":false}})"));
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/ChestActivity/pass/step").Int(), -1);
  EXPECT_FALSE(ui::SideEntryShown("chestActivityBtn"));
}

}  // namespace
