/*
 * Checks the clock helpers against fixed dates: countdown and stopwatch texts, day and week
 * borders, save texts and the weekly rotations. The fixture sets the time zone before each test,
 * because save texts without an offset and the day and week borders follow local time. Most dates
 * pass through At, so those cases also rest on FromSaveText reading them correctly.
 */
#include "core/clock/time_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

using namespace TimerManager;

/// Runs the helpers in Shanghai's time, which has no summer time, so that the cases read as local dates.
class TimeHelpers : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
  }
};

// A text that cannot be read makes value() throw, which fails the test.
int64_t At(const char* local) { return FromSaveText(local).value(); }

TEST_F(TimeHelpers, CountdownTextsTakeTwoUnits) {
  // A larger unit starts only past its full length: 86400 is still 24 hours, 86401 is a day. 90061
  // drops its minute and second.
  const std::pair<int64_t, const char*> cases[] = {
      {90061, "1日1时"}, {86401, "1日0时"}, {86400, "24时0分"}, {3601, "1时0分"}, {3600, "60分0秒"},
      {61, "1分1秒"},    {1, "0分1秒"},     {0, "0分0秒"},      {-5, "0分0秒"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(RefreshTimer(seconds), text) << seconds;
}

TEST_F(TimeHelpers, MinutesOfAStopwatchAreNeverCut) {
  EXPECT_EQ(FormatTime(75), "01:15");
  EXPECT_EQ(FormatTime(605), "10:05");
  EXPECT_EQ(FormatTime(0), "00:00");
  EXPECT_EQ(FormatTime(6000), "100:00");
}

TEST_F(TimeHelpers, WeeksRunFromMondayToSunday) {
  const int64_t sunday = At("2024-03-10 22:00:00");
  EXPECT_TRUE(InSameWeek(sunday, At("2024-03-04 00:00:00")));
  EXPECT_FALSE(InSameWeek(sunday, At("2024-03-03 23:59:59")));
  EXPECT_FALSE(InSameWeek(sunday, At("2024-03-11 00:00:00")));
  // The end is the Monday midnight that already belongs to the next week.
  EXPECT_EQ(NextWeekEnd(sunday), At("2024-03-11 00:00:00"));
  EXPECT_EQ(NextWeekEnd(At("2024-03-11 08:00:00")), At("2024-03-18 00:00:00"));
  EXPECT_EQ(NextDayEnd(At("2024-03-11 08:00:00")), At("2024-03-12 00:00:00"));
}

TEST_F(TimeHelpers, SaveTextsKeepTheirOffset) {
  const int64_t t = At("2024-03-05 14:22:10+08:00");
  EXPECT_EQ(ToSaveText(t), "2024-03-05 14:22:10+08:00");
  EXPECT_EQ(FromSaveText("1970-01-01 00:00:00+00:00"), 0);
  EXPECT_EQ(FromSaveText("1970-01-01 08:00:01+08:00"), 1);
  // Unreadable text gives no value, since 0 is a valid time.
  EXPECT_FALSE(FromSaveText("yesterday"));
}

TEST_F(TimeHelpers, RotationsChangeWeeklyOnSaturdayAfternoonUtc) {
  const std::string first[] = {"Surfing", "Bottle", "CashDash"};
  const std::string second[] = {"Bubbly", "Lollipop", "Balloon"};
  // Saturday 2024-03-09 16:00 UTC begins a week of the rotation.
  const int64_t saturday = At("2024-03-09 16:00:00+00:00");
  const std::string now = CheckSingleWeek1(saturday);
  EXPECT_NE(CheckSingleWeek1(saturday - 1), now);
  int index = 0;
  while (first[index] != now) ++index;
  // Six weeks of 604800 seconds pass each name twice; the shared index shows both rotations moving
  // in step.
  for (int week = 0; week < 6; ++week) {
    EXPECT_EQ(CheckSingleWeek1(saturday + week * 604800), first[(index + week) % 3]);
    EXPECT_EQ(CheckSingleWeek(saturday + week * 604800), second[(index + week) % 3]);
  }
}

}  // namespace
