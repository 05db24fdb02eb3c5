// What the card season adds to the grant and the shop: card packs as rewards, the card-box pack and the card pass.
#pragma once

#include <vector>

#include "core/features/feature_registry.h"

namespace CardSeasonGrants {

/// The card-box pack and the card pass, at start-up.
void RegisterGoods();
/// The card packs' reward ids.
std::vector<features::RewardRange> Rewards();

}  // namespace CardSeasonGrants
