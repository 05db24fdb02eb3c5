// Conversions between Unix seconds and the device's local calendar, the countdown texts, and the three-week rotations
// of the board activities. Weeks begin on Monday at local midnight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/calendar.h"

namespace TimerManager {

/// The device-local date and time of a second.
engine::DateTime ToDateTime(int64_t unixSecond);
/// A local date and time as Unix seconds.
int64_t ToTimeStamp(const engine::DateTime& local);

/// "yyyy-MM-dd HH:mm:sszzz" of a second in local time, as the save keeps its login time ("2024-03-05 14:22:10+08:00").
std::string ToSaveText(int64_t unixSecond);
/// Reads that form back, offset and all; none for text that is no date and time.
std::optional<int64_t> FromSaveText(std::string_view text);

/// Whether `target` lies in the Monday-to-Sunday week of `base`.
bool InSameWeek(int64_t base, int64_t target);
/// The next local midnight after the day of `unixSecond`, and the coming Monday's (on a Monday: a week later).
int64_t NextDayEnd(int64_t unixSecond);
int64_t NextWeekEnd(int64_t unixSecond);

/// Two units of time left: "1日1时", "24时0分", "1分1秒"; "0分0秒" when none is left.
std::string RefreshTimer(int64_t secondsLeft);
/// Minutes and seconds, "01:15"; minutes take as many digits as they need ("100:00").
std::string FormatTime(int64_t seconds);

/// The rotation of the three-day activity windows: "Surfing", "Bottle", "CashDash", a week each, changing on
/// Saturdays at 16:00 UTC.
std::string CheckSingleWeek1(int64_t unixSecond);
/// The rotation of the other windows: "Bubbly", "Lollipop", "Balloon".
std::string CheckSingleWeek(int64_t unixSecond);

}  // namespace TimerManager
