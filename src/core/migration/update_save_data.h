// Brings a save of any earlier version up to the current form at every start, repairs what every start repairs, and
// loads the order pool of the player's level.
#pragma once

#include <string>
#include <vector>

namespace GameData {

/// The save's version after a full run.
inline constexpr const char* kSaveVersion = "2.7.2";

/// Once per start, right after the configuration is loaded and before anything reads the save.
void UpdateSaveData();

/// Pads "Renovate" with empty days up to `day`, then adds `day`_e for each e of `add` to that day and removes every
/// `day`_e of `remove`. The caller saves.
void UpdateRenovate(int day, const std::vector<std::string>& add = {}, const std::vector<std::string>& remove = {});

}  // namespace GameData
