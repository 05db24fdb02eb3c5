// The player's "WeekActivity" node holds one weekly event at a time, named by its "code" ("Floor_3",
// "LotteryActivity_1"). Every event that writes into it first asks for it by its own prefix, so that a late tap,
// purchase or grant of one event never writes into another's node.
#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace WeekEvents {

/// The node while its code starts with `prefix`; a null node otherwise.
Json NodeOf(std::string_view prefix);
/// The event of that prefix runs: its node is there and its step has begun.
bool StepRuns(std::string_view prefix);

// The prefixes of the week events' codes.
inline constexpr std::string_view kFloor = "Floor";
inline constexpr std::string_view kLottery = "LotteryActivity";
inline constexpr std::string_view kHamburger = "Hamburger";
inline constexpr std::string_view kTreasureHunt = "TreasureHunt";

/// The order bar's child that the week event's widget sits by.
inline constexpr int kOrderBarChild = 5;

}  // namespace WeekEvents
