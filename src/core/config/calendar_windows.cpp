/*
 * Keeps the calendar's slots in one map of the run's state, which lookups, replacements and the
 * full listing all share.
 */
#include "core/config/calendar_windows.h"

#include "engine/base/run_state.h"

namespace GameConfig {
namespace {

struct Calendar {
  std::map<std::string, Activity, std::less<>> entries;
};

}  // namespace

// The pointer leads into the map itself: adding other slots leaves it valid, and setting the same
// slot again changes what it shows.
const Activity* FindActivity(std::string_view slot) {
  const auto& entries = ActivityDict();
  const auto found = entries.find(slot);
  return found == entries.end() ? nullptr : &found->second;
}

void SetActivity(const std::string& slot, Activity activity) {
  engine::RunState<Calendar>().entries[slot] = std::move(activity);
}

const std::map<std::string, Activity, std::less<>>& ActivityDict() { return engine::RunState<Calendar>().entries; }

const SeasonWindow& TripleGift() {
  static const SeasonWindow window{0, 0, 1704988800, 1705248000};
  return window;
}

}  // namespace GameConfig
