// The calendar's faults: what the backend answers for the event calendar goes wrong while the monkey plays. An entry
// of a running (or announced) feature disappears, moves, comes twice, or changes its code, as a backend that was
// edited mid-season would answer; after a while the calendar returns to its rules.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/json/json.h"

namespace autoplay {

enum class CalendarFault { kDisappears, kMoves, kRepeats, kChangesCode };

struct CalendarFaultCommand {
  CalendarFault kind;
  std::string what;       ///< One line: the entry and what became of it.
  engine::Json commands;  ///< The steering that answers so: {"calendar": {"entries": [...]}}.
};

/// The entries that the local backend's rules answer at `now`, as the game would receive them.
engine::Json CalendarAnswer(int64_t now);

/// One fault over the answer at `now`; none (a null `commands`) when the calendar lists nothing to spoil.
CalendarFaultCommand SpoilCalendar(std::mt19937_64& random, int64_t now);

/// The steering that sends the calendar back to its rules.
engine::Json HealCalendar();

const char* FaultName(CalendarFault kind);

}  // namespace autoplay
