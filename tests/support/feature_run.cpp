/*
 * Moves a player through the phases of a timed feature and measures what the stored save gained.
 * EnterMain writes a fresh save and starts, while ComeBackAt keeps the save and only restarts at
 * another time; both then play three seconds and close the start's windows. Mark copies the two
 * documents, and Gained subtracts such a copy from what is stored now.
 */
#include "support/feature_run.h"

#include <string_view>

#include "core/rewards/reward_ids.h"
#include "engine/motion/clock.h"
#include "local_services/calendar.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace test {
namespace {

int64_t CountOf(const Json& list, int id) {
  int64_t count = 0;
  // Duplicates count one by one: in [5, 7, 5] the id 5 gives 2.
  for (const Json& item : list.Items()) count += item.Int() == id ? 1 : 0;
  return count;
}

/// The player document's balance that a currency's reward id adds to, or none for a piece.
std::string_view Balance(int id) {
  switch (id) {
    case RewardId::kCoin:
      return "/Coin";
    case RewardId::kGem:
      return "/Gem";
    case RewardId::kEnergy:
      return "/Energy";
    default:
      return {};
  }
}

}  // namespace

void FeatureRun::Calendar(const std::vector<CalendarWindow>& windows) {
  Json entries = Json::Array();
  for (const CalendarWindow& window : windows) {
    // A notice time of 0 means none and goes out as null, not as the first second of 1970.
    entries.Push(Json::Object({
        {"id", window.id},
        {"code", window.code},
        {"startTime", local_services::WireTime(window.startT)},
        {"endTime", local_services::WireTime(window.endT)},
        {"noticeTime", window.noticeT ? Json(local_services::WireTime(window.noticeT)) : Json(nullptr)},
    }));
  }
  harness.Server(Json::Object({{"calendar", Json::Object({{"entries", entries}})}}));
}

void CalendarWithoutSeasonPass(Harness& harness) {
  harness.Server(
      Json::Parse(R"({"calendar": {"built": ["decoration", "ladder", "bake", "fishing", "race", "keyTreasure"]}})"));
}

void InFirstDecorationCycle(Harness& harness) {
  harness.SetDocument("player", "/Event/step", 1);
  harness.SetDocument("player", "/Event/startT", kDefaultStart - 86400 * 3);
  harness.SetDocument("player", "/Event/endT", kDefaultStart + 86400 * 11);
  harness.SetDocument("player", "/Event/guide", -1);
}

void FeatureRun::RollingCalendar() {
  // A null entries member brings the rolling calendar back, whereas an empty array would mean a
  // calendar with no events.
  harness.Server(Json::Object({{"calendar", Json::Object({{"entries", Json()}})}}));
}

bool FeatureRun::EnterMain(int level, int64_t at) {
  // The clock moves first because NewSave stamps the last login with the device time.
  harness.SetClock(at);
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(level));
  if (!harness.Start()) return false;
  harness.Wait(3);
  CloseStartWindows(harness);
  return true;
}

bool FeatureRun::ComeBackAt(int64_t at) {
  // Stop throws when nothing runs, so a game already stopped goes straight to the new time.
  if (harness.Running()) harness.Stop();
  harness.SetClock(at);
  if (!harness.Start()) return false;
  harness.Wait(3);
  CloseStartWindows(harness);
  return true;
}

void FeatureRun::RunUntil(int64_t at) {
  const int64_t now = engine::DeviceTime();
  // Each frame in between is really stepped, so long spans cost time; a moment already past does
  // nothing.
  if (at > now) harness.Wait(static_cast<double>(at - now));
}

SaveMark FeatureRun::Mark() const { return {harness.Get("player"), harness.Get("board")}; }

int64_t FeatureRun::Gained(const SaveMark& from, int id) const {
  // An empty balance marks a piece, which is counted in the reward queue instead. The result is a
  // difference, so spending or taking pieces out lowers it: 100 coins before and 125 after give
  // 25.
  if (const std::string_view balance = Balance(id); !balance.empty()) {
    return harness.Get("player").At(balance).Long() - from.player.At(balance).Long();
  }
  return CountOf(harness.Get("board")["Reward"], id) - CountOf(from.board["Reward"], id);
}

}  // namespace test
