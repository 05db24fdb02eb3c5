// The cycle-pack track: a long row of packs, the first two free, the rest paid, offered six at a time. The save's
// "CyclePack" {"free", "round", "step"} says how far the player is: the free packs taken, then a window of paid packs
// that moves six entries along the track each round.
#pragma once

#include "engine/json/json.h"

namespace GameConfig {

/// The packs of a round; a round's window that runs past this step goes on in the next round's window.
inline constexpr int kCyclePackSteps = 36;
/// The fewest entries a track needs for every round.
inline constexpr int kCyclePackTrackLength = 62;

/// The track in use: "Benefit"."Track" and the price-tier packs' new-user flag.
Json CyclePackTrack();
/// The offers for that state of "CyclePack", from the track; the stored offers are left alone.
Json BuildCyclePackList(const Json& cyclePack);
/// Rebuilds the offers from the track and the save: the free packs not yet taken, then the paid window.
void GenerateCyclePackList();
/// The offers, first the one on offer now; an array of track rows.
Json CyclePackList();
/// One paid pack more: the next step, or the next round after the last step.
void AdvanceCyclePack(const Json& cyclePack);

}  // namespace GameConfig
