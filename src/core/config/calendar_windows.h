// The time windows of the live features as the configuration holds them: the event calendar's entries by slot, the
// typed form of the board activity's save node and the fixed window of the triple gift.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/config/game_config.h"

namespace GameConfig {

// ---- The event calendar ----

/// One calendar entry of a live event, kept under its slot name.
struct Activity {
  int id = 0;  ///< The backend's entry id.
  /// "WeekActivity": the activity's name, "_" and a number; a feature's own slot: its prefix, "_" and a number.
  std::string code;
  int64_t noticeT = 0;  ///< Kept where a feature's slot takes it; the start when the calendar gives none.
  int64_t startT = 0;
  int64_t endT = 0;
};

/// The calendar's week slot; features keep slots of their own names beside it.
inline constexpr const char* kWeekActivitySlot = "WeekActivity";

/// The calendar's slot of that name; null when the calendar has none.
const Activity* FindActivity(std::string_view slot);
/// Replaces or adds a slot.
void SetActivity(const std::string& slot, Activity activity);
/// All slots; empty at the start of a run.
const std::map<std::string, Activity, std::less<>>& ActivityDict();

// ---- The board activity ----

/// The player document's "Activity" node, typed. "type" is "None" while no board activity runs.
struct ThreeDayActivity {
  int64_t startT = 0;
  int64_t endT = 0;
  int step = 0;  ///< Reward steps reached.
  int coin = 0;  ///< Activity points held.
  std::string type;
  bool pop = false;  ///< Its notice has been shown.

  template <class Map>
  void Members(Map& map) {
    map("startT", startT)("endT", endT)("step", step)("coin", coin)("type", type)("pop", pop);
  }
};

// ---- Fixed windows ----

/// The three days of the triple-gift offer: its button shows from `startT` up to, not including, `endT`.
const SeasonWindow& TripleGift();

}  // namespace GameConfig
