// What the random player asks of the timed features, found through their registries rather than by name, so that a
// new feature is covered the day it registers: every feature's save in the player document holds no count below
// zero and keeps its window and phase in order, and every shown side entry shows what its feature says (its count
// chip, its red dot, and no entry left standing past the end that hides it).
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace test {

/// The broken promises of the features' saves in a player document, one line each; `where` opens each line.
/// Below zero, only a "none yet" of -1 on a field that is no count, and what a new player's document starts with.
std::vector<std::string> FeatureSaveProblems(const engine::Json& player, std::string_view where);

/// The side entries whose view disagrees with their feature at the game's current second; empty before the main
/// screen is built. The tick writes the entries once a second, so a caller gives the game a second before it calls a
/// disagreement a fault.
std::vector<std::string> SideEntryProblems();

}  // namespace test
