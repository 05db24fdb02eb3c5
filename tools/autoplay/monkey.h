// The random player: seeded taps, drags, waits, restarts, backend faults and calendar faults from a chosen save, with
// the game's promises checked after every step. It reaches the timed features through their registries (the side
// entries and the board's widgets, and the windows behind them), so a new feature is met the day it registers. A broken
// promise ends the run with the playtest script that repeats it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actor.h"

namespace autoplay {

/// Where the monkey starts: a first start, a player in the middle of the story, one near its end.
enum class SaveStage { kNew, kMiddle, kLate };

struct MonkeyOptions {
  uint64_t seed = 1;
  int steps = 1000;
  SaveStage stage = SaveStage::kNew;
};

struct MonkeyResult {
  int steps = 0;      ///< Steps done, the failing one included.
  std::string fault;  ///< Empty when every step kept every promise.
  int restarts = 0;
  int faults = 0;
  /// Calendar faults by their kind ("moves"), and one line for each, with the step it began at.
  std::map<std::string, int> calendarFaults;
  std::vector<std::string> calendarLog;
  /// Every window that stood open after some step, and the areas met: how far the taps reached.
  std::set<std::string> windows;
  std::set<std::string> areas;
  /// The side entries and board widgets that were tapped.
  std::set<std::string> entries;
  /// Warnings fail no step (most come from the backend's faults), but each kind is kept with the step it first came
  /// after, so that a new one can be looked into.
  struct Warning {
    std::string text;
    int count = 0;
    int firstStep = 0;
  };
  std::map<std::string, Warning> warnings;  ///< By their text with its numbers left out.
};

MonkeyResult RunMonkey(Actor& actor, const MonkeyOptions& options);

/// The registered windows that none of `met` (the names the windows stood open under) belongs to: a class by its own
/// name, a family of variants ("SeasonPage_") by any of its variants.
std::vector<std::string> WindowsNeverMet(const std::set<std::string>& met);

}  // namespace autoplay
