// The treasure hunt in the week slot: its opening, its end and its badge.
#pragma once

namespace UIManager {

/// Starts (making its node the first time) or ends the treasure hunt; the end settles it.
void SetTreasureHuntActive(bool active);
/// The badge counts the rewards found and not yet taken.
void CheckTreasureHuntRedPoint();

}  // namespace UIManager

namespace TreasureHuntWeek {

inline constexpr const char* kPrefix = "TreasureHunt";
/// Among the week events, in the order the week switch tests their prefixes.
inline constexpr int kRank = 2010;

/// The hunt's tuning, rebuilt at every run.
struct Tuning {
  int dropPercent = 6;  ///< Per cent of the paid productions that find a piece.
};
Tuning& Tune();

}  // namespace TreasureHuntWeek

namespace GameData {

/// Pays the treasure hunt's unclaimed pass rewards and what its board holds, and empties its node.
void ReceiveAllTreasureHuntReward();

}  // namespace GameData
