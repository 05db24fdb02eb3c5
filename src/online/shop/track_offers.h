// Taking the pack at the head of the cycle-pack track. Only the head can be taken; the free packs of the week come
// first, then the paid steps of the player's price level.
#pragma once

#include "engine/json/json.h"

namespace CyclePackOffers {

/// Grants the head of the offers as a claim, moves "CyclePack" on (a free pack, else a step, else the next price
/// level after the last step), saves, and appends the offer that a fresh build places last, so the list stays six
/// long. The row taken; null when nothing was on offer.
Json TakeHead();

}  // namespace CyclePackOffers
