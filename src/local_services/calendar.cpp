#include "local_services/calendar.h"

#include <algorithm>

#include "engine/base/calendar.h"
#include "engine/base/text.h"

namespace local_services {
namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

template <class T>
const T& Cycled(const std::vector<T>& items, int64_t index) {
  const auto size = static_cast<int64_t>(items.size());
  return items[static_cast<size_t>(((index % size) + size) % size)];
}

std::string CodeOf(const CalendarRule& rule, int64_t index) {
  if (!rule.codes.empty()) {
    // Each code of the list counts its own editions: its k-th window takes the k-th number.
    const auto size = static_cast<int64_t>(rule.codes.size());
    const std::string& code = Cycled(rule.codes, index);
    if (rule.numbers.empty()) return code;
    return engine::ReplaceAll(code, "{n}", std::to_string(Cycled(rule.numbers, FloorDiv(index, size))));
  }
  if (rule.numbers.empty()) return rule.code;
  return engine::ReplaceAll(rule.code, "{n}", std::to_string(Cycled(rule.numbers, index)));
}

/// `seconds` later, whole days counted as local days (so a window of 28 days ends at the time of day it began, across
/// a change of summer time) and the rest as seconds.
int64_t Later(int64_t time, int64_t seconds) {
  constexpr int64_t kDay = 86400;
  const int64_t days = seconds / kDay;
  return engine::AddLocalDays(time, static_cast<int>(days)) + (seconds - days * kDay);
}

bool Exists(const CalendarRule& rule, int64_t index) {
  return rule.editions <= 0 || (index >= 0 && index < rule.editions);
}

}  // namespace

std::string WireTime(int64_t time) { return engine::FormatLocalTime(time, "yyyy-MM-dd HH:mm:sszzz"); }

engine::Json CalendarEntries(const std::vector<CalendarRule>& rules, const std::vector<std::string>& built,
                             int64_t now) {
  engine::Json entries = engine::Json::Array();
  for (const CalendarRule& rule : rules) {
    if (std::find(built.begin(), built.end(), rule.feature) == built.end()) continue;
    // Counted in local days, so that windows keep their time of day across a change of summer time.
    const auto start = [&](int64_t index) {
      return engine::AddLocalDays(rule.epoch, static_cast<int>(index * rule.everyDays));
    };
    int64_t current = FloorDiv(now - rule.epoch, int64_t{rule.everyDays} * 86400);
    while (start(current + 1) <= now) ++current;
    while (start(current) > now) --current;
    // An endless series runs back before its epoch as well, so that a clock set earlier still finds its windows.
    std::optional<int64_t> chosen;
    if (Exists(rule, current) && now < Later(start(current), rule.lengthSeconds)) {
      chosen = current;
    } else if (Exists(rule, current + 1) && now >= Later(start(current + 1), -rule.noticeSeconds)) {
      chosen = current + 1;
    } else if (rule.keepEnded && (rule.editions <= 0 || current >= 0)) {
      chosen = rule.editions > 0 ? std::min<int64_t>(current, rule.editions - 1) : current;
    }
    if (!chosen) continue;
    const int64_t begins = start(*chosen);
    engine::Json entry = engine::Json::Object({
        {"id", rule.idBase + *chosen},
        {"code", CodeOf(rule, *chosen)},
        {"startTime", WireTime(begins)},
        {"endTime", WireTime(Later(begins, rule.lengthSeconds))},
        {"noticeTime",
         rule.noticeSeconds > 0 ? engine::Json(WireTime(Later(begins, -rule.noticeSeconds))) : engine::Json(nullptr)},
    });
    entries.Push(entry);
  }
  return entries;
}

}  // namespace local_services
