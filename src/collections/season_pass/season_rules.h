// The rules of the season pass over its save node "Season" and its season's table, apart from any window: which
// season the node belongs to and whether it runs, the claims of the three reward lines, the day's tasks and what
// they pay, the red dot's count, and what a season's end pays.
#pragma once

#include <optional>
#include <vector>

#include "core/config/game_config.h"
#include "engine/json/json.h"

namespace SeasonRules {

/// The three reward lines of a step: the free one and the two bought ones.
inline constexpr int kLines = 3;
/// Gems for one step bought early, and the source they are spent under.
inline constexpr int kStepGems = 200;
inline constexpr int kStepGemSource = 4;
/// The task ids: the day's thresholds 0 to 6, then the gem, final and merge tasks.
inline constexpr int kDayTaskIds = 7;
inline constexpr int kGemTaskId = 7;
inline constexpr int kFinalTaskId = 8;
inline constexpr int kMergeTaskId = 9;
inline constexpr int kMergesPerClaim = 100;
/// The days that the same tier of task rewards lasts.
inline constexpr int kDaysPerTier = 4;

// ---- The node and its season ----

/// The player document's node "Season".
Json Node();
/// The number after "_" in the node's "code"; none when it does not parse.
std::optional<int> CodeOf(const Json& node);
/// An even code is a task season, an odd one a ranking season.
inline bool IsTaskSeason(int code) { return code % 2 == 0; }
/// The node is of this very calendar entry: its code, and its entry's id, or (for a node saved without one) a window
/// that overlaps the entry's. A code comes back in later editions, each of which is a season of its own.
bool OfEntry(const Json& node, const GameConfig::SeasonWindow& entry);
/// The calendar's season is open now.
bool SeasonOpen();
/// The node is the running season's and is not settled, and the player is at the season's level: only then do
/// points, counters and red dots count.
bool NodeRuns();
/// The table of the node's own season (not the calendar's, which may already be a newer one); null when it has none.
Json TableOf(const Json& node);

// ---- Reward lines ----

/// Line 0 is free; line j is open once its purchase ("unlock"[j - 1]) has come.
bool LineOpen(const Json& node, int line);
bool Claimed(const Json& node, int step, int line);
void SetClaimed(const Json& node, int step, int line);
/// Every reached step's reward of `line` not yet claimed, in step order; marks each claimed as it goes.
Json TakeUnclaimed(const Json& node, const Json& table, int line);
/// Equal ids added up, in the order first met.
Json Merged(const Json& rewards);

// ---- Tasks ----

/// A coin day has an odd "day": its thresholds count coins and its final task orders; an order day the other way.
bool CoinDay(const Json& node);
/// The task ids that can be claimed now, in the order of the list: the reached thresholds not yet claimed, the final
/// task, the gem task, then the merge task once for every full hundred.
std::vector<int> ClaimableTasks(const Json& node, const Json& table);
/// The points of a task's claim at the node's day; 0 for an unknown id.
int TaskPoints(const Json& node, const Json& table, int id);
/// The target of a task: its threshold, the gems, the final count, or 100 merges.
int TaskTarget(const Json& node, const Json& table, int id);

// ---- The red dot ----

/// Claimable tasks (in a task season) and unclaimed rewards of reached steps on open lines.
int RedPointCount(const Json& node, const Json& table, bool taskSeason);

}  // namespace SeasonRules
