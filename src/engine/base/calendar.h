// Calendar arithmetic on Unix seconds, in the device's time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

struct DateTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  ///< Sunday is 0. Not read by `FromLocalTime`.
};

DateTime ToLocalTime(int64_t time);
/// Members beyond their range carry over, so day 32 is a day of the next month.
int64_t FromLocalTime(const DateTime& local);

/// The midnight that begins the day of `time`, or the day `daysLater` from it.
int64_t LocalMidnight(int64_t time, int daysLater = 0);
/// The same time of day, `days` later.
int64_t AddLocalDays(int64_t time, int days);
/// The midnight that begins the Monday-based week of `time`.
int64_t LocalWeekStart(int64_t time);

/// Replaces yyyy, MM, dd, HH, mm, ss and zzz (the offset, "+08:00") in `pattern`.
std::string FormatLocalTime(int64_t time, std::string_view pattern);
/// Reads "yyyy-MM-dd", optionally followed by a blank or T and "HH:mm[:ss[.fff]]" and by a zone ("Z", "+08:00").
/// Without a zone the time is local.
std::optional<int64_t> ParseDateTime(std::string_view text);

}  // namespace engine
