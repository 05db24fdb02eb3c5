/*
 * Builds steering commands that make the backend's event calendar answer wrongly in one randomly
 * drawn way, and the command that undoes it. The packaged config, read once, supplies both the
 * calendar rules and the list of built features, and the deployment steering and the computed
 * answer share that list so that they agree. A fault starts from a fresh answer for the given
 * time, edits, removes or copies one entry in it, and wraps the whole list as a command. Faults
 * therefore do not pile up: a later one knows nothing of an earlier one.
 */
#include "monkey_calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/calendar.h"
#include "local_services/calendar.h"
#include "local_services/config.h"
#include "local_services/local_services.h"

namespace autoplay {
namespace {

using engine::Json;

constexpr int64_t kHour = 3600;

const local_services::Config& BackendConfig() {
  static const local_services::Config config = local_services::ReadConfig(local_services::PackagedConfigFile());
  return config;
}

// A time that does not parse counts as 0, the epoch, so it sorts before any real one.
int64_t TimeOf(const Json& entry, const char* key) { return engine::ParseDateTime(entry[key].String()).value_or(0); }

// The entry is a handle onto shared data, hence the const reference: a write here shows in the
// list the entry was taken from.
void SetTime(const Json& entry, const char* key, int64_t time) { entry.Set(key, local_services::WireTime(time)); }

/// Moves the whole window, its notice with it.
void Shift(const Json& entry, int64_t by) {
  SetTime(entry, "startTime", TimeOf(entry, "startTime") + by);
  SetTime(entry, "endTime", TimeOf(entry, "endTime") + by);
  if (entry["noticeTime"].IsString()) SetTime(entry, "noticeTime", TimeOf(entry, "noticeTime") + by);
}

/// The code with its trailing number changed: the next edition of the same feature, as far as its code tells.
std::string NextNumber(const std::string& code) {
  // Walks back over the trailing digits: "Season_9" becomes "Season_10", "Season" becomes
  // "Season_1", and "Season_07" becomes "Season_8", as leading zeros are lost. The digits must fit
  // a long long, or stoll throws.
  size_t digits = code.size();
  while (digits > 0 && code[digits - 1] >= '0' && code[digits - 1] <= '9') --digits;
  if (digits == code.size()) return code + "_1";
  return code.substr(0, digits) + std::to_string(std::stoll(code.substr(digits)) + 1);
}

std::string Describe(const Json& entry) {
  return fmt::format("{} ({}) {} to {}", entry["code"].String(), entry["id"].Long(), entry["startTime"].String(),
                     entry["endTime"].String());
}

}  // namespace

const char* FaultName(CalendarFault kind) {
  switch (kind) {
    case CalendarFault::kDisappears:
      return "disappears";
    case CalendarFault::kMoves:
      return "moves";
    case CalendarFault::kRepeats:
      return "repeats";
    case CalendarFault::kChangesCode:
      return "changes code";
  }
  return "";
}

const std::vector<std::string>& MonkeyBuilt() {
  static const std::vector<std::string> built = [] {
    std::vector<std::string> features = BackendConfig().built;
    // Added only when absent, so that the feature is not listed twice.
    if (std::find(features.begin(), features.end(), "card") == features.end()) features.emplace_back("card");
    return features;
  }();
  return built;
}

Json MonkeyDeployment() {
  return Json::Object({{"calendar", Json::Object({{"built", Json::ArrayOf(MonkeyBuilt())}})}});
}

Json CalendarAnswer(int64_t now) {
  return local_services::CalendarEntries(BackendConfig().calendar, MonkeyBuilt(), now);
}

CalendarFaultCommand SpoilCalendar(std::mt19937_64& random, int64_t now) {
  // The count must not be zero, as it is the divisor.
  const auto pick = [&random](size_t count) { return static_cast<size_t>(random() % count); };
  const Json entries = CalendarAnswer(now);
  // The kind is drawn before the list is looked at, so even an empty calendar uses up one random
  // number. The cast needs the enum to keep exactly four values, from 0 to 3.
  CalendarFaultCommand fault{static_cast<CalendarFault>(pick(4)), {}, Json(nullptr)};
  // The entries that the game acts on now, announced or running; an ended one that is still listed otherwise.
  std::vector<int> due;
  for (int i = 0; i < entries.Size(); ++i) {
    const Json entry = entries[i];
    // An entry without a notice counts from its start. The end itself is outside the window.
    const int64_t notice = entry["noticeTime"].IsString() ? TimeOf(entry, "noticeTime") : TimeOf(entry, "startTime");
    if (notice <= now && now < TimeOf(entry, "endTime")) due.push_back(i);
  }
  if (due.empty()) {
    for (int i = 0; i < entries.Size(); ++i) due.push_back(i);
  }
  if (due.empty()) return fault;
  const int index = due[pick(due.size())];
  const Json entry = entries[index];
  // The text and both times are taken before the edits, which change this same entry in place.
  const std::string before = Describe(entry);
  const int64_t start = TimeOf(entry, "startTime");
  const int64_t end = TimeOf(entry, "endTime");
  switch (fault.kind) {
    case CalendarFault::kDisappears:
      entries.RemoveAt(index);
      fault.what = before + " disappears";
      break;
    case CalendarFault::kMoves:
      switch (pick(4)) {
        case 0: {
          // The whole window, some hours to three days either way.
          const int64_t by = static_cast<int64_t>(1 + pick(72)) * kHour * (pick(2) ? 1 : -1);
          Shift(entry, by);
          break;
        }
        // The new end lies up to three hours back, but at least one second after the start, so the
        // window never turns empty or negative, even for an entry that is only announced.
        case 1:
          // It ends early: its end is already behind.
          SetTime(entry, "endTime", std::max(start + 1, now - static_cast<int64_t>(pick(3 * kHour))));
          break;
        case 2: {
          // It has not begun after all.
          const int64_t begins = now + static_cast<int64_t>(1 + pick(30)) * kHour;
          SetTime(entry, "startTime", begins);
          // The notice stays a day ahead of the start: a start 10 hours from now was announced 14
          // hours ago, one 30 hours away will be in 6.
          if (entry["noticeTime"].IsString()) SetTime(entry, "noticeTime", begins - 24 * kHour);
          // Without this, an entry due to end before its new start would have a reversed window.
          if (end <= begins) SetTime(entry, "endTime", begins + 2 * 24 * kHour);
          break;
        }
        default:
          // It lasts longer.
          SetTime(entry, "endTime", end + static_cast<int64_t>(1 + pick(72)) * kHour);
          break;
      }
      fault.what = fmt::format("{} moves to {} to {}", before, entry["startTime"].String(), entry["endTime"].String());
      break;
    case CalendarFault::kRepeats: {
      // A deep copy, so that a new id or window leaves the original as it was.
      const Json copy = entry.Clone();
      switch (pick(3)) {
        case 0:
          fault.what = before + " comes twice, under one id";
          break;
        case 1:
          copy.Set("id", entry["id"].Long() + 1000000);
          fault.what = before + " comes twice, under a second id";
          break;
        default:
          // The next edition with the same code, right after this one.
          copy.Set("id", entry["id"].Long() + 1000000);
          // Moving by its own length puts the copy's start on the original's end: 100 to 160
          // becomes 160 to 220.
          Shift(copy, end - start);
          fault.what = before + " comes again right after its end, with the same code";
          break;
      }
      entries.Push(copy);
      break;
    }
    case CalendarFault::kChangesCode: {
      std::string code;
      const size_t way = pick(3);
      // The offset runs from 1 to the size less one, so the entry never picks itself: with 4
      // entries and index 2, it reaches 3, 0 or 1. A lone entry has no other and gets the next
      // number instead.
      if (way == 0 && entries.Size() > 1) {
        // Another feature's code, on this entry's id and window.
        const int other =
            (index + 1 + static_cast<int>(pick(static_cast<size_t>(entries.Size() - 1)))) % entries.Size();
        code = entries[other]["code"].String();
      } else if (way == 2) {
        code = "Unheard_1";
      } else {
        code = NextNumber(entry["code"].String());
      }
      entry.Set("code", code);
      fault.what = fmt::format("{} changes its code to {}", before, code);
      break;
    }
  }
  fault.commands = Json::Object({{"calendar", Json::Object({{"entries", entries}})}});
  return fault;
}

// A null in place of the list lifts the override that a fault's command set.
Json HealCalendar() { return Json::Object({{"calendar", Json::Object({{"entries", Json(nullptr)}})}}); }

}  // namespace autoplay
