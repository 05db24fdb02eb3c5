// The week slot's switch: a saved event that the calendar has moved past is settled before the new one starts, and
// the end steps pay what they owe in the same step that empties the slot.
#include <gtest/gtest.h>

#include "activities/floor/floor_week.h"
#include "activities/hamburger/hamburger_week.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/pop_manager.h"

namespace {

// Wednesday 26 January 2028, noon, local time.
const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 1, .day = 26, .hour = 12});

bool Queued(const std::string& window) {
  for (const std::string& name : PopManager::PendingWindows()) {
    if (name == window) return true;
  }
  return false;
}

class WeekSwitchTest : public ::testing::Test {
 protected:
  /// A player at level 10 whose save holds `week`, started under a calendar of `entries`.
  void StartWith(const Json& week, const std::vector<test::CalendarWindow>& entries) {
    harness.SetClock(kNoon);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    harness.SetDocument("player", "/WeekActivity", week);
    harness.SetDocument("player", "/Energy", Json(100));  // full, so that no refill mixes in
    run.Calendar(entries);
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
  }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(WeekSwitchTest, ASavedFloorGivesWayToTheCalendarsHamburger) {
  StartWith(Json::Parse(R"({"code":"Floor_1","step":3,"point":5,"reward":{"progress":0,"total":0,"round":0},
                            "unlock":[false,false],"receive":[0,0,0]})"),
            {{.code = "Hamburger_1", .startT = kNoon - test::kDay, .endT = kNoon + 6 * test::kDay}});
  const Json week = harness.Get("player", "/WeekActivity");
  EXPECT_EQ(week["code"].String(), "Hamburger_1");
  EXPECT_EQ(week["exchange"].Int(-1), 0);
  EXPECT_FALSE(week.Has("unlock")) << week.Dump();
  EXPECT_TRUE(Queued("HamburgerNoticeWindow"));
}

TEST_F(WeekSwitchTest, TheLotterysEndPaysItsCoinsAtOnce) {
  StartWith(Json::Parse(R"({"code":"LotteryActivity_1","refresh":0,"round":2,"coin":5,"isPay":false,"slot":[-1]})"),
            {});
  EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
  EXPECT_EQ(harness.Get("player", "/Energy").Int(), 100 + 5 * 3);
  EXPECT_TRUE(Queued("LotteryActivityPage"));
  // A kill before the page opens loses nothing, and the next start pays nothing more.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/Energy").Int(), 115);
}

TEST_F(WeekSwitchTest, AResumedEventKeepsItsProgressAndQueuesNoNotice) {
  StartWith(Json::Parse(R"({"code":"Floor_2","step":4,"point":7,"reward":{"progress":3,"total":0,"round":1},
                            "unlock":[false,false],"receive":[0,0,0]})"),
            {{.code = "Floor_2", .startT = kNoon - test::kDay, .endT = kNoon + 6 * test::kDay}});
  EXPECT_EQ(harness.Get("player", "/WeekActivity/step").Int(), 4);
  EXPECT_FALSE(Queued("FloorNoticePage"));
}

TEST(HamburgerEnd, PaysAnEnergyForEveryFivePointsAndOneAtLeast) {
  const std::pair<int, int> cases[] = {{0, 1}, {4, 1}, {9, 1}, {10, 2}, {23, 4}};
  for (const auto& [points, energy] : cases) EXPECT_EQ(HamburgerWeek::EndEnergy(points), energy) << points;
}

TEST(FloorBadge, CountsEveryUnlockedLineOfEveryStepPassed) {
  struct Case {
    const char* node;
    int badge;
  };
  const Case cases[] = {
      {R"({"step":3,"unlock":[true,false],"receive":[0,0,0]})", 6},
      {R"({"step":3,"unlock":[false,false],"receive":[0,0,0]})", 3},
      {R"({"step":3,"unlock":[true,true],"receive":[5,7,0]})", 1 + 0 + 3},
      {R"({"step":0,"unlock":[true,true],"receive":[0,0,0]})", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FloorWeek::UnclaimedRewards(Json::Parse(c.node)), c.badge) << c.node;
}

}  // namespace
