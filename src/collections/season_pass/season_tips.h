// The season pass on the merge board: in a task season (even code) the four season tasks count the player's work and
// pop a tip with the new progress; in a ranking season (odd code) the board asks once a day for yesterday's rank and
// pays its reward, and the season-level widget shows the season's steps.
#pragma once

#include <string>

#include "engine/json/json.h"

namespace SeasonTips {

/// The board widgets: the season's tips, and the season level of a ranking season.
inline constexpr const char* kSeasonTipsWidget = "seasonTips";
inline constexpr const char* kSeasonLevelWidget = "seasonLevel";

/// The progress text of a task with thresholds: the value over the first threshold not below it, or the last one
/// over itself once the value passes them all.
std::string ThresholdText(int value, const Json& thresholds);
/// The merge task's text: the merges of the current hundred over 100, a full hundred as 100.
std::string MergeText(int merges);
/// The daily rank reward of a rank: {reward id, count}, or {0, 0} for a rank that pays nothing.
struct RankReward {
  int id = 0;
  int count = 0;
};
RankReward RewardOfRank(int rank);

}  // namespace SeasonTips

namespace ChessBoard {

/// Serving an order counts for the season's order tasks.
void OrderTaskCompleted();
/// The season-level widget of a ranking season.
void RefreshSeasonProgress();

}  // namespace ChessBoard
