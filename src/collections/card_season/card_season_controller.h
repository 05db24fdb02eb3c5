// The card season, as the rest of the game reaches it.
#pragma once

namespace CardSeasonController {

/// Adds `count` card packs of that rarity while the card season is loaded.
void AddExtraBag(int rarity, int count);

}  // namespace CardSeasonController
