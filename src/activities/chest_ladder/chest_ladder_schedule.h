// The chest ladder's yearly window, from 25 January to 4 February: its start, its end and its badges. The ladder's
// play and pages are its own; the schedule only opens and closes it.
#pragma once

#include <cstdint>

#include "engine/json/json.h"

namespace ChestLadder {

/// Whether the local day of `time` lies in the ladder's window.
bool InWindow(int64_t time);
/// The ladder's end for a start at `time`: 5 February 00:00 of that year.
int64_t EndOfWindow(int64_t time);
/// The pass rewards waiting to be claimed: for every pass step passed, the free line and, once bought, the paid line.
int UnclaimedPassRewards(const Json& chest);

}  // namespace ChestLadder

namespace UIManager {

/// Starts the ladder within its window and settles it after; from the week events' level.
void CheckChestActivityActive();
/// The badges: the unclaimed pass rewards and one for every 50 points.
void CheckChestActivityRedPoint();

}  // namespace UIManager

namespace GameData {

/// Pays the unclaimed pass rewards and one energy per 50 points, and marks the ladder idle.
void ReceiveAllChestActivityReward();

}  // namespace GameData

namespace ChestActivityPage {

/// The loaded page shows that many unclaimed pass rewards.
void CheckRedPoint(int count);

}  // namespace ChestActivityPage
