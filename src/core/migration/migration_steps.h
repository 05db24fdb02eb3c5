// The parts of the save migration, for its driver and its tests. A feature's own steps, which keep its stored keys,
// come with its registration (`features::Feature::versionSteps`).
#pragma once

#include "engine/json/json.h"

namespace GameData::Migration {

/// The version steps, each run when the save's "Version" sorts before its own.
void RunVersionSteps();

/// A save older than every step that the later ones build on: rebuilt from the new-player templates, keeping the
/// progress of a player who had reached level 4.
void RebuildOldSave();

/// The reward queue as plain piece ids: {"id", "count"} records become `count` copies of their id.
Json FlattenRewardQueue(const Json& queue);

/// Empties every order that still asks for a piece that is no longer made.
void RemoveRetiredOrders();

}  // namespace GameData::Migration
