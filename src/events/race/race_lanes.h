// One gate of the race on its own, apart from the save and the clock: five lanes race to the gate's target, the
// player's lane by the board's merges and the other four by head starts and chance. The controller applies these to
// its save; the tests take them as they stand.
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace race {

inline constexpr int kLanes = 5;
/// The other four lanes' names until the backend's nicknames come, and in place of any it leaves out.
inline const std::vector<std::string> kPlaceholderNames = {"玩家1", "玩家2", "玩家3", "玩家4"};
inline constexpr const char* kPlayerName = "你";

struct Lanes {
  int track = 0;      ///< The player's lane.
  int winTrack = -1;  ///< The first lane that reached the target; -1 while none has.
  std::vector<int> grades = std::vector<int>(kLanes, 0);
};

/// Moves one lane: the first lane to reach `target` wins the gate, and no score passes it.
void AddPoint(Lanes& lanes, int target, int point, int lane);

/// The other lanes' share of one point of the player's: at the gate's first point the head starts in a random order,
/// one per lane from the lowest, and after it a point each when a draw in [0, 1] falls strictly between the two
/// rates. Nothing once the player has reached the target. Returns whether anything moved.
bool AddGrade(Lanes& lanes, int target, std::vector<int>& headStarts, const std::vector<float>& gradeRate, int point);

/// The lanes' names: the first four texts of a nickname reply (null, short or long as it may be), the placeholders
/// for those missing, and the player's name at the player's lane.
std::vector<std::string> LaneNames(const Json& nicknames, int track);

}  // namespace race
