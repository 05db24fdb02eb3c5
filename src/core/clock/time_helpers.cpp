/*
 * Turns Unix seconds into local dates, week bounds, countdown texts and rotation names, holding no
 * state. Calendar work goes through the engine's local-time functions, while the rotation is plain
 * arithmetic on UTC seconds, so the device's time zone does not move it.
 */
#include "core/clock/time_helpers.h"

#include <fmt/core.h>

namespace TimerManager {
namespace {

/// Which week of the three-week cycle a second lies in. The offset puts the change on Saturday 16:00 UTC.
int64_t RotationWeek(int64_t t) {
  constexpr int64_t kShift = 374400;
  constexpr int64_t kWeek = 7 * engine::kDay;
  // Whole weeks modulo three, for a shifted time that is not negative. Second 0, a Thursday, gives
  // week 0; 230400, the first Saturday at 16:00, shifts to 604800 and gives 1; three full weeks
  // give 3 - 3 * 1 = 0.
  return (t + kShift) / kWeek - 3 * ((t + kShift) / (3 * kWeek));
}

}  // namespace

engine::DateTime ToDateTime(int64_t unixSecond) { return engine::ToLocalTime(unixSecond); }

int64_t ToTimeStamp(const engine::DateTime& local) { return engine::FromLocalTime(local); }

std::string ToSaveText(int64_t unixSecond) { return engine::FormatLocalTime(unixSecond, "yyyy-MM-dd HH:mm:sszzz"); }

std::optional<int64_t> FromSaveText(std::string_view text) { return engine::ParseDateTime(text); }

bool InSameWeek(int64_t base, int64_t target) {
  const int64_t start = engine::LocalWeekStart(base);
  return start <= target && target < engine::LocalMidnight(start, 7);
}

int64_t NextDayEnd(int64_t unixSecond) { return engine::LocalMidnight(unixSecond, 1); }

int64_t NextWeekEnd(int64_t unixSecond) {
  const int weekday = engine::ToLocalTime(unixSecond).weekday;
  // Sunday is 0 and needs one day, where the subtraction would give 8; Monday gives 7, Saturday 2.
  return engine::LocalMidnight(unixSecond, weekday == 0 ? 1 : 8 - weekday);
}

std::string RefreshTimer(int64_t n) {
  // Strict comparisons keep an exact unit in the smaller form: 86400 gives "24时0分", 90000 gives
  // "1日1时".
  if (n > engine::kDay) return fmt::format("{}日{}时", n / engine::kDay, n / engine::kHour % 24);
  if (n > engine::kHour) return fmt::format("{}时{}分", n / engine::kHour, n / engine::kMinute % 60);
  if (n > 0) return fmt::format("{}分{}秒", n / engine::kMinute, n % engine::kMinute);
  return "0分0秒";
}

std::string FormatTime(int64_t seconds) {
  const int64_t minutes = seconds / engine::kMinute;
  const int64_t rest = seconds % engine::kMinute;
  return fmt::format("{:02}:{:02}", minutes, rest < 0 ? -rest : rest);
}

std::string CheckSingleWeek1(int64_t unixSecond) {
  switch (RotationWeek(unixSecond)) {
    case 0:
      return "Surfing";
    case 1:
      return "Bottle";
    default:
      return "CashDash";
  }
}

std::string CheckSingleWeek(int64_t unixSecond) {
  switch (RotationWeek(unixSecond)) {
    case 0:
      return "Bubbly";
    case 1:
      return "Lollipop";
    default:
      return "Balloon";
  }
}

}  // namespace TimerManager
