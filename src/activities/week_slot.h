// The week slot as its five events open and close it: the player's "WeekActivity" node, which holds one event at a
// time told apart by the start of its "code", and the calendar's week entry whose code a new node takes.
#pragma once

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
/// The code of the calendar's week entry, or none.
std::string EntryCode();
/// Puts a new event's node in the slot and saves.
void Put(const Json& node);
/// Empties the slot and saves.
void Clear();

/// Loads a packaged table of the week events into the week events' holder and returns it.
Json LoadWeekTable(std::string_view name);

}  // namespace WeekSlot
