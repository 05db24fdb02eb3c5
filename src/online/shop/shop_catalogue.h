// What the shop's goods hold, for the pages that show them before they are bought.
#pragma once

#include "engine/json/json.h"

namespace GameConfig {

/// The rewards ([{"id", "count"}]) of one of the one-of-three gift's energy packs: its energy and a chest. Empty for
/// any other id.
Json OneFromThreeRewards(int goodsId);

}  // namespace GameConfig
