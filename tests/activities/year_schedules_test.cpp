// The activities that run on the device's clock, not the calendar, over a whole year as a player who comes every day
// meets them: the board-activity slot's two windows a week with their kinds in turn, the one-day task every Thursday
// evening, and the chest ladder once, at the turn of January.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activities/board_activity/activity_slot.h"
#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "activities/one_day_task/one_day_schedule.h"
#include "engine/base/calendar.h"

namespace {

constexpr int64_t kHour = 3600;

TEST(YearSchedules, EveryClockActivityMeetsADailyPlayerInItsTime) {
  const int64_t from = engine::ParseDateTime("2027-01-04 00:00").value();
  const int64_t to = engine::AddLocalDays(from, 364);
  std::map<int64_t, BoardActivity::Window> slot;
  std::set<int64_t> oneDayCycles;
  int oneDayHours = 0;
  std::set<std::pair<int, int>> chestDays;
  for (int64_t now = from; now < to; now += kHour) {
    const BoardActivity::Window window = BoardActivity::WindowAt(now);
    if (window.show) {
      ASSERT_TRUE(window.startT <= now && now < window.endT) << window.type << " shown outside its window at " << now;
      if (window.startT >= from) slot.emplace(window.startT, window);
    }
    if (OneDayTask::InWindow(now)) {
      ++oneDayHours;
      oneDayCycles.insert(OneDayTask::CycleStart(now));
    }
    if (ChestLadder::InWindow(now)) {
      const engine::DateTime local = engine::ToLocalTime(now);
      chestDays.insert({local.month, local.day});
      EXPECT_EQ(ChestLadder::EndOfWindow(now), engine::ParseDateTime("2027-02-05 00:00").value());
    }
  }

  // Two windows a week: the Friday kinds and the Monday kinds, each kind in turn every third week.
  EXPECT_EQ(slot.size(), 104u);
  std::map<std::string, int> kinds;
  std::vector<std::string> fridays;
  std::vector<std::string> mondays;
  for (const auto& [start, window] : slot) {
    ++kinds[window.type];
    const int weekday = engine::ToLocalTime(start).weekday;
    ASSERT_TRUE(weekday == 1 || weekday == 5) << window.type << " begins on weekday " << weekday;
    (weekday == 5 ? fridays : mondays).push_back(window.type);
  }
  for (const char* kind : {"Surfing", "Bottle", "CashDash", "Bubbly", "Lollipop", "Balloon"}) {
    EXPECT_GE(kinds[kind], 17) << kind;
  }
  for (const std::vector<std::string>* turn : {&fridays, &mondays}) {
    for (size_t i = 1; i < turn->size(); ++i) EXPECT_NE((*turn)[i], (*turn)[i - 1]) << "the same kind twice running";
  }

  // Thursday 18:00 to Friday 17:00, every week.
  EXPECT_EQ(oneDayCycles.size(), 52u);
  EXPECT_EQ(oneDayHours, 52 * 23);

  // 25 January to 4 February, once.
  EXPECT_EQ(chestDays.size(), 11u);
  EXPECT_TRUE(chestDays.contains({1, 25}));
  EXPECT_TRUE(chestDays.contains({2, 4}));
}

}  // namespace
