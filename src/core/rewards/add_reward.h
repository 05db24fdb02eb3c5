// The one way to grant a reward list [{"id", "count"}]: coins, gems and energy are the core's; an id in a range that
// a feature has registered (`features::RewardRange`: tokens, event points, gifts, packs) goes to that feature's
// handler; every other id is a board piece for the reward queue.
#pragma once

#include <string>

#include "engine/json/json.h"

namespace GameData {

/// The banners of the "you received" window: after a purchase, after a claim.
inline constexpr const char* kBoughtBanner = "goumaichenggong";
inline constexpr const char* kClaimedBanner = "lingquchenggong";
/// The analytics source of grants.
inline constexpr int kGrantSource = 3;

/// Grants the list in order; `animation` names the banner of the "you received" window, which opens at once, and an
/// empty one grants silently. `source` goes with the currency entries. An entry that cannot take effect (a piece the
/// catalogue lacks, a pass of an event that is not running) is logged and skipped, and the rest is granted.
void AddReward(const Json& rewards, const std::string& animation, int source);

}  // namespace GameData
