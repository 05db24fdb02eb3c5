// The floor tower in the week slot: its opening, its end and its badge.
#pragma once

#include "engine/json/json.h"

namespace UIManager {

/// Starts (making its node the first time) or ends the floor tower; the end takes its pieces off and settles it.
void SetFloorActive(bool active);

}  // namespace UIManager

namespace FloorWeek {

inline constexpr const char* kPrefix = "Floor";
/// The step rewards waiting to be claimed: for every step passed, each line of the free one and the unlocked paid
/// ones whose bit in its `receive` mask is clear.
int UnclaimedRewards(const Json& node);

}  // namespace FloorWeek

namespace GameData {

/// Pays the floor tower's unclaimed step rewards and empties its node.
void ReceiveAllFloorReward();

}  // namespace GameData
