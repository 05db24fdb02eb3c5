// The parts of the save migration, for its driver and its tests.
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

/// The album's first season, regrouped into its new groups.
void RegroupFirstCardSeason();
/// The album as per-season arrays of per-group masks of the cards held.
Json CardMasks(const Json& card);

}  // namespace GameData::Migration
