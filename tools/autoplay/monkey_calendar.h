// The calendar's faults: what the backend answers for the event calendar goes wrong while the monkey plays. An entry
// of a running (or announced) feature disappears, moves, comes twice, or changes its code, as a backend that was
// edited mid-season would answer; after a while the calendar returns to its rules.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace autoplay {

enum class CalendarFault { kDisappears, kMoves, kRepeats, kChangesCode };

struct CalendarFaultCommand {
  CalendarFault kind;
  std::string what;       ///< One line: the entry and what became of it.
  engine::Json commands;  ///< The steering that answers so: {"calendar": {"entries": [...]}}.
};

/// The features whose rules the monkey's backend answers: the deployment's, and the card album, which the deployment
/// leaves dormant, so that its pages are met too.
const std::vector<std::string>& MonkeyBuilt();

/// The steering that makes the backend answer the monkey's rules.
engine::Json MonkeyDeployment();

/// The entries that the monkey's backend answers at `now` by its rules, as the game would receive them.
engine::Json CalendarAnswer(int64_t now);

/// One fault over the answer at `now`; none (a null `commands`) when the calendar lists nothing to spoil.
CalendarFaultCommand SpoilCalendar(std::mt19937_64& random, int64_t now);

/// The steering that sends the calendar back to its rules.
engine::Json HealCalendar();

const char* FaultName(CalendarFault kind);

}  // namespace autoplay
