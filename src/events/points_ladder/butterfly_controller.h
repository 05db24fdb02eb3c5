// The points ladder: a ladder of steps climbed each local day by points from merges, served orders and gems spent on
// bubbles, pieces and shop goods. Every step passed pays at once; the day's ladder ends at midnight or at its last
// step, and the first start after that midnight begins a new one. Its widget on the board is its only entry.
#pragma once

#include <cstdint>
#include <vector>

#include "config_tables/rewards.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "events/framework/event_entry_handlers.h"

struct ButterFlySaveData;

namespace cfg {
struct Activity_ButterFlyItem;
}

namespace ButterFlyController {

// ---- The calendar and the loader ----

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);
/// Configured, unlocked, inside its window and not loaded yet in this run.
bool CheckLoad();
/// Once a run: reads the tables, takes today's ladder or begins a new one, binds the entries and opens it.
void InitSave(events::EventEntryHandlers handlers);

// ---- State ----

/// While the event is open and today's ladder is climbing.
bool CheckActiviyOpen();
/// The fifth calendar decoration event runs, by the calendar and by its save: the steps pay their special
/// lists then.
bool CheckExtraActivityOpen();
/// What passing `step` pays; empty for a step outside the ladder.
std::vector<NetApis::Reward> GetLevelRewards(int step);
/// Today's ladder; null before the load.
ButterFlySaveData* SaveData();
/// The steps, in order.
const std::vector<cfg::Activity_ButterFlyItem>& Steps();
int StepCount();
/// What the whole ladder pays of card packs (normal lists) and of decoration points (special lists).
int AllCardBag();
int AllGrade();

/// The ladder's countdown to its midnight, each second, for its page.
engine::Event<int64_t>& UpdateEvent();

// ---- The points ----

/// Points for a merge into `chessId`, flown from `position`, when its chain scores.
void MergeChess(int chessId, Vec2 position);
/// Points for a served order, flown from `position` to the event's widget.
void AchieveOrder(int point, Vec2 position);
/// One point for every gem spent, flown from `position` when `anim` is set.
void UseGem(int gemCount, bool anim, Vec2 position);
/// What a merge into `chessId` earns; 0 for a chain that does not score or a piece below its first scoring one.
int MergePoints(int chessId);

// ---- For the widget ----

/// Today's ladder is over: its entries hide and the order cards drop their badge.
void SetLevelEndState();

}  // namespace ButterFlyController
