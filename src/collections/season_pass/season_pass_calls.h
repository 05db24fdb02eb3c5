// The season pass, as the rest of the game reaches it.
#pragma once

namespace SeasonPage {

/// The loaded season page unlocks that reward line on every step.
void BuySeasonPack(int line);

}  // namespace SeasonPage

namespace UIManager {

/// The season pass's red dots.
void CheckSeasonRedPoint();

}  // namespace UIManager
