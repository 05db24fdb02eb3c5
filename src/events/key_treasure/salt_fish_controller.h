// The key-and-treasure event, as the board reaches it.
#pragma once

namespace SaltFishController {

/// -1 while the event is locked or not running; else 1 by chance, 0 otherwise.
int RandomGetPoint();

}  // namespace SaltFishController

namespace SaltFishCookSlider {

/// Adds progress points to the event's widget; a full gate gives a key.
void RefreshAddProgress(int points);

}  // namespace SaltFishCookSlider
