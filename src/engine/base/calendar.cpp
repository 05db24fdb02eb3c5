/*
 * Converts between Unix seconds and local calendar fields, and writes and reads dates as text. Day
 * arithmetic changes the fields from `ToLocalTime` and goes back through `FromLocalTime`, where
 * `mktime` carries days past a month's end and finds the offset for the new date. Text with a zone
 * is instead counted straight from the days since 1970, independent of the machine's zone.
 */
#include "engine/base/calendar.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>

namespace engine {
namespace {

// The C library reads TZ once unless told again; asking each time lets a test or a probe change the zone.
std::tm LocalParts(int64_t time) {
  tzset();
  const std::time_t at = static_cast<std::time_t>(time);
  std::tm parts{};
  localtime_r(&at, &parts);
  return parts;
}

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count towards the year before, which puts the leap day at the end of the
  // counted year.
  year -= month <= 2;
  // Division truncates towards zero, so negative years are shifted to round down: year -1 falls in
  // era -1, as its year 399.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // With March as month 0, the fraction gives the days before each month: 0 for March, 31 for
  // April, 61 for May.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and the day in it 135080, and
  // 584388 + 135080 - 719468 is 0.
  return era * 146097 + dayOfEra - 719468;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits from the front of `text`.
bool TakeNumber(std::string_view& text, int digits, int& value) {
  // On failure `text` stays whole, but `value` may already hold some of the digits.
  if (text.size() < static_cast<size_t>(digits)) return false;
  value = 0;
  for (int i = 0; i < digits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(digits);
  return true;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "Z", "+08:00", "+0800" or "+08", as seconds east of UTC.
std::optional<int64_t> ReadZone(std::string_view text) {
  if (text == "Z" || text == "z") return 0;
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return std::nullopt;
  const int sign = text.front() == '-' ? -1 : 1;
  text.remove_prefix(1);
  int hours = 0;
  int minutes = 0;
  if (!TakeNumber(text, 2, hours)) return std::nullopt;
  if (!text.empty()) {
    // The colon is optional, but once there it needs minutes after it: "+08:" fails.
    TakeChar(text, ':');
    if (!TakeNumber(text, 2, minutes) || !text.empty()) return std::nullopt;
  }
  if (hours > 23 || minutes > 59) return std::nullopt;
  // The sign covers the minutes too: "-05:30" is -19800.
  return sign * (hours * kHour + minutes * kMinute);
}

}  // namespace

DateTime ToLocalTime(int64_t time) {
  const std::tm parts = LocalParts(time);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

int64_t FromLocalTime(const DateTime& local) {
  tzset();
  std::tm parts{};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  // Let the zone's rules say whether summer time applies on that day.
  parts.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&parts));
}

int64_t LocalMidnight(int64_t time, int daysLater) {
  DateTime local = ToLocalTime(time);
  // The day may leave the month, as 32 January does, and `mktime` carries it over. Adding seconds
  // instead would miss midnight across a clock change, when a day has 23 or 25 hours.
  local.day += daysLater;
  local.hour = local.minute = local.second = 0;
  return FromLocalTime(local);
}

int64_t AddLocalDays(int64_t time, int days) {
  DateTime local = ToLocalTime(time);
  // Keeps the time on the clock, so the result may differ from a multiple of 24 hours.
  local.day += days;
  return FromLocalTime(local);
}

int64_t LocalWeekStart(int64_t time) {
  const DateTime local = ToLocalTime(time);
  // Weekdays count from Sunday as 0, so this goes back to Monday: 0 days from Monday, 2 from
  // Wednesday, 6 from Sunday.
  return LocalMidnight(time, -((local.weekday + 6) % 7));
}

std::string FormatLocalTime(int64_t time, std::string_view pattern) {
  const std::tm parts = LocalParts(time);
  std::string text;
  while (!pattern.empty()) {
    // Removes the token from the pattern only on a match. Case tells months ("MM") from minutes
    // ("mm"), and whatever matches no token, such as a single "d", is copied as it stands.
    const auto take = [&](std::string_view token) {
      if (!pattern.starts_with(token)) return false;
      pattern.remove_prefix(token.size());
      return true;
    };
    if (take("yyyy")) {
      text += fmt::format("{:04}", parts.tm_year + 1900);
    } else if (take("MM")) {
      text += fmt::format("{:02}", parts.tm_mon + 1);
    } else if (take("dd")) {
      text += fmt::format("{:02}", parts.tm_mday);
    } else if (take("HH")) {
      text += fmt::format("{:02}", parts.tm_hour);
    } else if (take("mm")) {
      text += fmt::format("{:02}", parts.tm_min);
    } else if (take("ss")) {
      text += fmt::format("{:02}", parts.tm_sec);
    } else if (take("zzz")) {
      const long offset = parts.tm_gmtoff;
      const long size = offset < 0 ? -offset : offset;
      // The sign is written apart and the parts come from the absolute value, so -12600 gives
      // "-03:30".
      text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', size / kHour, size % kHour / kMinute);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::optional<int64_t> ParseDateTime(std::string_view text) {
  DateTime when;
  if (!TakeNumber(text, 4, when.year) || !TakeChar(text, '-') || !TakeNumber(text, 2, when.month) ||
      !TakeChar(text, '-') || !TakeNumber(text, 2, when.day)) {
    return std::nullopt;
  }
  // The month is checked first, since `DaysInMonth` uses it as an index.
  if (when.month < 1 || when.month > 12 || when.day < 1 || when.day > DaysInMonth(when.year, when.month)) {
    return std::nullopt;
  }
  std::optional<int64_t> zone;
  if (!text.empty()) {
    if (!TakeChar(text, 'T') && !TakeChar(text, 't')) {
      if (!TakeChar(text, ' ')) return std::nullopt;
      while (TakeChar(text, ' ')) {
      }
    }
    if (!TakeNumber(text, 2, when.hour) || !TakeChar(text, ':') || !TakeNumber(text, 2, when.minute)) {
      return std::nullopt;
    }
    if (TakeChar(text, ':')) {
      if (!TakeNumber(text, 2, when.second)) return std::nullopt;
      if (TakeChar(text, '.')) {
        // Fractions of a second are read and dropped.
        const size_t digits = text.find_first_not_of("0123456789");
        // When digits fill the rest, the search finds nothing and all of it is removed. An empty
        // rest finds nothing either, hence its own test.
        if (text.empty() || digits == 0) return std::nullopt;
        text.remove_prefix(digits == std::string_view::npos ? text.size() : digits);
      }
    }
    if (when.hour > 23 || when.minute > 59 || when.second > 59) return std::nullopt;
    if (!text.empty()) {
      zone = ReadZone(text);
      if (!zone) return std::nullopt;
    }
  }
  // Text without a zone, a bare date included, is local time.
  if (!zone) return FromLocalTime(when);
  const int64_t days = DaysFromCivil(when.year, when.month, when.day);
  // The zone is seconds east of UTC, so it is subtracted: 1970-01-01T08:00+08:00 gives 0.
  return days * kDay + when.hour * kHour + when.minute * kMinute + when.second - *zone;
}

}  // namespace engine
