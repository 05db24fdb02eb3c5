// The floor tower in the week slot: its opening, its end and its badge.
#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace UIManager {

/// Starts (making its node the first time) or ends the floor tower; the end takes its pieces off and settles it.
void SetFloorActive(bool active);

}  // namespace UIManager

namespace GoodsId {
/// The two packs that open the paid lines.
inline constexpr int kFloorLine1 = 1004;
inline constexpr int kFloorLine0 = 1005;
}  // namespace GoodsId

namespace RewardId {
/// What the two packs grant: the paid lines.
inline constexpr int kFloorLine1 = 3612;
inline constexpr int kFloorLine0 = 3613;
}  // namespace RewardId

namespace FloorWeek {

inline constexpr const char* kPrefix = "Floor";
/// Among the week events, in the order the week switch tests their prefixes.
inline constexpr int kRank = 2020;
/// The free line and the two that the packs open: pack 0 opens line 1, pack 1 line 2.
inline constexpr int kLines = 3;
/// Points reach the board's widget this long after the tip over the bubble.
inline constexpr float kWidgetDelay = 2;
/// The tower, which the end takes down.
inline constexpr std::string_view kWindows[] = {"FloorPage"};

/// The floor table ("Step", "Round"), loaded on first use.
Json Table();
int Floors();
/// Line 0 is always open; a paid line once its pack is bought.
bool LineOpen(const Json& node, int line);
/// Whether the reward of `floor` on `line` has been claimed.
bool Claimed(const Json& node, int floor, int line);
/// The step rewards waiting to be claimed: for every step passed, each line of the free one and the unlocked paid
/// ones whose bit in its `receive` mask is clear.
int UnclaimedRewards(const Json& node);

}  // namespace FloorWeek

namespace GameData {

/// Claims the reward of a reached floor on an open line: marked and saved first, then granted with its window. False,
/// and nothing changes, when the floor is not reached, the line is shut or the reward was claimed.
bool ReceiveFloorReward(int index, int pos);
/// Pays the floor tower's unclaimed step rewards, without a window, and empties its node.
void ReceiveAllFloorReward();

}  // namespace GameData
