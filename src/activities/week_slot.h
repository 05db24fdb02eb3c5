// The week slot as its five events open and close it: the player's "WeekActivity" node, which holds one event at a
// time told apart by the start of its "code", and the calendar's week entry whose code a new node takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace WeekSlot {

/// The player's node; an empty object while no week event is held.
Json Node();
bool Empty();
/// The node while its code starts with `prefix`; a null node otherwise, so that one event never writes into
/// another's node.
Json NodeOf(std::string_view prefix);
/// The event of that prefix runs: its node is there and its step has begun.
bool StepRuns(std::string_view prefix);
/// The code of the calendar's week entry, or none.
std::string EntryCode();
/// Puts a new event's node in the slot and saves.
void Put(const Json& node);
/// Empties the slot and saves.
void Clear();

/// Loads a packaged table of the week events into the week events' holder and returns it.
Json LoadWeekTable(std::string_view name);

// ---- The calendar's window of the slot, as the week events' buttons count down to it ----

/// The slot's end, 0 while the calendar has none.
int64_t EndT();
/// Whether the slot's window runs now.
bool Running();
/// The slot's end while it runs, else its start: what a countdown of a week event runs to.
int64_t NextChange();

// The prefixes of the week events' codes.
inline constexpr std::string_view kFloor = "Floor";
inline constexpr std::string_view kLottery = "LotteryActivity";
inline constexpr std::string_view kHamburger = "Hamburger";
inline constexpr std::string_view kTreasureHunt = "TreasureHunt";
/// The order bar's child that the week event's widget sits by.
inline constexpr int kOrderBarChild = 5;

}  // namespace WeekSlot
