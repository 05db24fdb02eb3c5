// The week slot as its five events open and close it: the player's "WeekActivity" node, which holds one event at a
// time told apart by the start of its "code", and the calendar's week entry whose code a new node takes.
#pragma once

#include <cstdint>
#include <span>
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

/// The variant number of a week event's code: the number after its first "_", from 1 to 31; 0, logged, for any
/// other code, since the number names the town's pictures and a bit of a 32-bit mask.
int VariantNumber(std::string_view code);
/// The town's decoration spot `slot` shows `variant` and keeps it among its choices ("WeekActivityRenovate"); saves.
void UnlockVariant(int slot, int variant);
/// The week story "Plot"[plot] of the week table, which builds the spot's new variant at its end.
void PlayStory(int slot, int plot);
/// A week event's end takes down its windows: each is closed, its waiting entries leave the pop-up queue and it is
/// destroyed, with its routines and subscriptions, so that the next opening builds from the live node.
void DropWindows(std::span<const std::string_view> names);

/// Loads a packaged table of the week events into the week events' holder and returns it.
Json LoadWeekTable(std::string_view name);

// ---- The calendar's window of the slot, as the week events' buttons count down to it ----

/// The slot's end, 0 while the calendar has none.
int64_t EndT();
/// Whether the slot's window runs now.
bool Running();
/// The slot's end while it runs, else its start: what a countdown of a week event runs to.
int64_t NextChange();

/// Whether the saved week event is the calendar's and its window has closed by `now`, for a player at the slot's
/// level: its end is due though the game has not started again.
bool EndDue(int64_t now);
/// Once a second on the main screen: ends the saved week event, as a start would, once its window has closed.
void EndWhenDue();
/// The week slot's own rank among the features, after the five week events.
inline constexpr int kEndRank = 2099;

// The prefixes of the week events' codes.
inline constexpr std::string_view kFloor = "Floor";
inline constexpr std::string_view kLottery = "LotteryActivity";
inline constexpr std::string_view kHamburger = "Hamburger";
inline constexpr std::string_view kTreasureHunt = "TreasureHunt";
/// The order bar's child that the week event's widget sits by.
inline constexpr int kOrderBarChild = 5;

}  // namespace WeekSlot
