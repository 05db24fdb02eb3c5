/*
 * Checks conversion between seconds since 1970 and local date text, with its day and week
 * arithmetic. What counts as local depends on the TZ variable, so a test names a zone first, and
 * the times it then writes without an offset are read in that zone. The fixture puts the process's
 * own setting back afterwards, so that one test's zone does not leak into the next.
 */
#include "engine/base/calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using engine::FormatLocalTime;
using engine::kDay;
using engine::kHour;
using engine::ParseDateTime;

// Runs a test in the named zone and restores the device's own afterwards.
class Calendar : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) saved = zone;
  }
  void TearDown() override {
    // A TZ that was not set has to be unset again, not left empty, which the C library reads
    // differently; tzset then makes it take up the restored value.
    saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  static void Zone(const char* name) { setenv("TZ", name, 1); }
  static int64_t At(const char* text) { return ParseDateTime(text).value_or(-1); }

 private:
  std::optional<std::string> saved;
};

// 2024-05-01 12:00 in China, a Wednesday.
constexpr int64_t kMayNoon = 1714536000;

TEST_F(Calendar, ParsesWithAndWithoutAZone) {
  Zone("Asia/Shanghai");
  // The first rows name one moment: 12:00 at +08:00, 06:00 at +02:00 and 23:30 the evening before
  // at -04:30 are all 04:00 UTC. A date alone means local midnight.
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"2024-05-01 12:00:00", kMayNoon},
      {"2024-05-01 12:00:00+08:00", kMayNoon},
      {"2024-05-01T04:00:00Z", kMayNoon},
      {"2024-05-01 06:00:00+0200", kMayNoon},
      {"2024-04-30 23:30:00-04:30", kMayNoon},
      {"2024-05-01  12:00", kMayNoon},
      {"2024-05-01 12:00:00.250", kMayNoon},
      {"2024-05-01", kMayNoon - 12 * kHour},
      {"2024-02-29 00:00:00Z", 1709164800},
      {"1970-01-01 00:00:00Z", 0},
      {"", std::nullopt},
      {"2024-5-1", std::nullopt},
      {"2024-13-01", std::nullopt},
      {"2023-02-29", std::nullopt},
      {"2024-04-31 10:00", std::nullopt},
      {"2024-05-01 24:00", std::nullopt},
      {"2024-05-01 12:60", std::nullopt},
      {"2024-05-01 12", std::nullopt},
      {"2024-05-01 12:00:00.", std::nullopt},
      {"2024-05-01 12:00:00+8", std::nullopt},
      {"2024-05-01 12:00:00+08:00 tail", std::nullopt},
      {"2024-05-01x", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDateTime(text), expected) << text;
}

TEST_F(Calendar, FormatsInTheDevicesZone) {
  Zone("Asia/Shanghai");
  EXPECT_EQ(FormatLocalTime(kMayNoon, "yyyy-MM-dd HH:mm:sszzz"), "2024-05-01 12:00:00+08:00");
  EXPECT_EQ(FormatLocalTime(kMayNoon - kDay + 65, "yyyyMMdd"), "20240430");
  EXPECT_EQ(FormatLocalTime(kMayNoon + 65, "yyyy-MM-dd  HH:mm"), "2024-05-01  12:01");
  Zone("America/New_York");
  EXPECT_EQ(FormatLocalTime(kMayNoon, "yyyy-MM-dd HH:mm:sszzz"), "2024-05-01 00:00:00-04:00");
  Zone("Europe/Berlin");
  // The second time falls in November, so both the summer and the winter offset are tried.
  for (const int64_t time : {kMayNoon, kMayNoon + 200 * kDay + 17}) {
    const std::string text = FormatLocalTime(time, "yyyy-MM-dd HH:mm:sszzz");
    EXPECT_EQ(ParseDateTime(text), time) << text;
    // Cut to 19 characters, the text loses its offset and is read in the local zone, which must
    // give the same time.
    EXPECT_EQ(ParseDateTime(text.substr(0, 19)), time) << text;
  }
}

TEST_F(Calendar, DaysAndWeeks) {
  Zone("Asia/Shanghai");
  const engine::DateTime local = engine::ToLocalTime(kMayNoon);
  EXPECT_EQ(local.weekday, 3);
  EXPECT_EQ(local.hour, 12);
  EXPECT_EQ(engine::ToLocalTime(At("2024-05-05 10:00")).weekday, 0);

  EXPECT_EQ(engine::LocalMidnight(kMayNoon), At("2024-05-01"));
  EXPECT_EQ(engine::LocalMidnight(kMayNoon, 1), At("2024-05-02"));
  EXPECT_EQ(engine::LocalMidnight(kMayNoon, 1) + 4 * kHour, At("2024-05-02 04:00"));
  EXPECT_EQ(engine::AddLocalDays(kMayNoon, -31), At("2024-03-31 12:00"));
  // The week begins on Monday, also when asked on a Sunday; the next Monday is seven days after it.
  EXPECT_EQ(engine::LocalWeekStart(kMayNoon), At("2024-04-29"));
  // A Sunday's last second still belongs to the week begun six days before.
  EXPECT_EQ(engine::LocalWeekStart(At("2024-05-05 23:59:59")), At("2024-04-29"));
  EXPECT_EQ(engine::LocalWeekStart(At("2024-04-29")), At("2024-04-29"));
  EXPECT_EQ(engine::LocalMidnight(engine::LocalWeekStart(kMayNoon), 7), At("2024-05-06"));
  // Fields past their range carry over: 32 January is 1 February, and hour 25 is 01:00 on the day
  // after.
  EXPECT_EQ(engine::FromLocalTime({.year = 2024, .month = 1, .day = 32, .hour = 25}), At("2024-02-02 01:00"));
}

TEST_F(Calendar, SummerTimeChangesTheLengthOfADay) {
  Zone("Europe/Berlin");
  const int64_t before = At("2024-03-30 12:00:00+01:00");
  // The clock time is kept, not the elapsed time: noon to noon is only 23 hours across the change.
  EXPECT_EQ(engine::AddLocalDays(before, 1), At("2024-03-31 12:00:00+02:00"));
  EXPECT_EQ(engine::LocalMidnight(before, 2) - engine::LocalMidnight(before, 1), 23 * kHour);
  EXPECT_EQ(engine::LocalMidnight(At("2024-10-27 18:00"), 1) - engine::LocalMidnight(At("2024-10-27 18:00")),
            25 * kHour);
  // The date picks the offset: +02:00 in July, +01:00 in January.
  EXPECT_EQ(At("2024-07-01 12:00"), At("2024-07-01T10:00:00Z"));
  EXPECT_EQ(At("2024-01-01 12:00"), At("2024-01-01T11:00:00Z"));
}

}  // namespace
