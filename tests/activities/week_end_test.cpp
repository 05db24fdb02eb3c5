// The week slot's end while the game stays open: the clock passing the calendar's end runs the event's own end, as
// the next start would, once; the button goes and what the end owes is paid then.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/entry_views.h"
#include "activities/week_slot.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

// Wednesday 26 January 2028, noon, local time.
const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 1, .day = 26, .hour = 12});
// The calendar's week ends this long after the player has come in.
constexpr int64_t kLeft = 60;

bool ShownOrQueued(const std::string& window) {
  if (const ui::BaseWindow* open = UIManager::FindWindow(window); open && open->IsOpen()) return true;
  for (const std::string& name : PopManager::PendingWindows()) {
    if (name == window) return true;
  }
  return false;
}

struct WeekEnd {
  const char* code;
  const char* button;
  /// The page that the end shows, or none.
  const char* endPage;
  /// Gives the running node something that the end pays, and the energy that it pays for it.
  std::function<void(const Json& node)> earn;
  int energy;
};

const WeekEnd kEnds[] = {
    {"LotteryActivity_2", "lotteryActivityBtn", "LotteryActivityPage", [](const Json& n) { n.Set("coin", 5); }, 15},
    {"Hamburger_2", "hamburgBtn", "HamburgerNoticeWindow", [](const Json& n) { n.Set("point", 23); }, 4},
    {"TreasureHunt_2", "treasureHuntBtn", "TreasureHuntNoticeWindow",
     [](const Json& n) {
       n["slot"].Set(0, Json::Array({3, 0}));
     },
     2},
    {"Floor_2", "floorBtn", nullptr, [](const Json&) {}, 0},
    {"Bingo_2", "bingoBtn", "BingoNoticePage", [](const Json&) {}, 0},
};

class WeekEndTest : public ::testing::TestWithParam<WeekEnd> {
 protected:
  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_P(WeekEndTest, TheEndRunsOnceWhenTheClockPassesItWithTheGameOpen) {
  const WeekEnd& end = GetParam();
  harness.SetClock(kNoon);
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(10));
  harness.SetDocument("player", "/Energy", Json(100));  // full, so that no refill mixes in
  run.Calendar({{.code = end.code, .startT = kNoon - test::kDay, .endT = kNoon + kLeft}});
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  ASSERT_EQ(harness.Get("player", "/WeekActivity/code").String(), end.code);
  ASSERT_TRUE(ActivityViews::MainEntryShown(end.button));
  end.earn(GameData::PlayerData()["WeekActivity"]);
  GameData::SavePlayer();
  const int energy = harness.Get("player", "/Energy").Int();

  run.RunUntil(kNoon + kLeft - 5);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/code").String(), end.code) << "not before its end";

  run.RunUntil(kNoon + kLeft + 2);
  EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
  EXPECT_FALSE(ActivityViews::MainEntryShown(end.button));
  EXPECT_EQ(harness.Get("player", "/Energy").Int(), energy + end.energy);
  if (end.endPage) {
    EXPECT_TRUE(ShownOrQueued(end.endPage));
  }

  // Nothing more as the game plays on, nor at the next start.
  test::CloseStartWindows(harness);
  run.RunUntil(kNoon + kLeft + 10);
  ASSERT_TRUE(run.ComeBackAt(kNoon + kLeft + test::kHour));
  EXPECT_EQ(harness.Get("player", "/Energy").Int(), energy + end.energy);
  EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
  if (end.endPage) {
    EXPECT_FALSE(ShownOrQueued(end.endPage));
  }
}

INSTANTIATE_TEST_SUITE_P(FiveWeekEvents, WeekEndTest, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<WeekEnd>& info) {
                           std::string name = info.param.code;
                           return name.substr(0, name.find('_'));
                         });

TEST(WeekEndNextEdition, ABingoLeftWeeksAgoIsToldEndedBeforeTheNextOnesStart) {
  // The bingo comes back every fifth week under a new code; one notice window says both its end and its start, and
  // the start once took the end's place in the queue.
  test::Harness harness;
  test::FeatureRun run{harness};
  run.Calendar({{.code = "Bingo_2", .startT = kNoon - test::kDay, .endT = kNoon + 4 * test::kDay}});
  ASSERT_TRUE(run.EnterMain(10, kNoon));
  ASSERT_EQ(harness.Get("player", "/WeekActivity/code").String(), "Bingo_2");
  const int64_t later = kNoon + 35 * test::kDay;
  run.Calendar({{.code = "Bingo_7", .startT = later - test::kDay, .endT = later + 4 * test::kDay}});
  harness.Stop();
  harness.SetClock(later);
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  std::vector<std::string> seen;
  test::CloseStartWindows(harness, &seen);
  EXPECT_EQ(test::NoticesSeen(seen, "BingoNoticePage", "活动已结束"), (std::vector<std::string>{"end", "start"}));
  EXPECT_EQ(harness.Get("player", "/WeekActivity/code").String(), "Bingo_7");
}

TEST(WeekEndDue, OnlyTheCalendarsOwnWindowOfTheSavedEventEndsIt) {
  test::Harness harness;
  test::FeatureRun run{harness};
  harness.SetClock(kNoon);
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(10));
  run.Calendar({{.code = "Floor_4", .startT = kNoon - test::kDay, .endT = kNoon + test::kDay}});
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  ASSERT_EQ(harness.Get("player", "/WeekActivity/code").String(), "Floor_4");
  EXPECT_FALSE(WeekSlot::EndDue(kNoon + test::kDay - 1));
  EXPECT_TRUE(WeekSlot::EndDue(kNoon + test::kDay));
  // A node of another code than the calendar's is the next start's to switch.
  GameData::PlayerData()["WeekActivity"].Set("code", "Floor_5");
  EXPECT_FALSE(WeekSlot::EndDue(kNoon + 2 * test::kDay));
  // Below the slot's level nothing of the week runs.
  GameData::PlayerData()["WeekActivity"].Set("code", "Floor_4");
  GameData::PlayerData().Set("Level", 3);
  EXPECT_FALSE(WeekSlot::EndDue(kNoon + 2 * test::kDay));
}

}  // namespace
