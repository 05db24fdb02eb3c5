#include "core/config/calendar_windows.h"

#include <map>

#include "engine/base/run_state.h"

namespace GameConfig {
namespace {

struct Calendar {
  std::map<std::string, Activity, std::less<>> activityDict;
  SeasonWindow tripleGift;
  SeasonWindow monopoly;
};

Calendar& Slots() { return engine::RunState<Calendar>(); }

}  // namespace

const Activity* FindActivity(std::string_view slot) {
  const auto found = Slots().activityDict.find(slot);
  return found == Slots().activityDict.end() ? nullptr : &found->second;
}

void SetActivity(const std::string& slot, Activity activity) { Slots().activityDict[slot] = std::move(activity); }

SeasonWindow& TripleGift() { return Slots().tripleGift; }
SeasonWindow& Monopoly() { return Slots().monopoly; }

}  // namespace GameConfig
