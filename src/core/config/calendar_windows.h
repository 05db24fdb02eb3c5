// The live-event calendar as the backend last sent it, and the windows of the triple gift and the dice board.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/game_config.h"

namespace GameConfig {

/// One slot of the calendar.
struct Activity {
  int id = 0;
  std::string code;  ///< "WeekActivity": the activity's name, "_" and a number; "MainDecorActivity_" and a number.
  int64_t noticeT = 0;
  int64_t startT = 0;
  int64_t endT = 0;
};

/// The calendar's slot of that name; null when the calendar has none.
const Activity* FindActivity(std::string_view slot);
/// Replaces or adds a slot.
void SetActivity(const std::string& slot, Activity activity);

SeasonWindow& TripleGift();
SeasonWindow& Monopoly();

}  // namespace GameConfig
