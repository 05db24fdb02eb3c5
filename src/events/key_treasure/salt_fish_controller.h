// The key-and-treasure event, as the board reaches it.
#pragma once

#include <cstdint>

namespace SaltFishController {

/// -1 while the event is locked or not running; else 1 by chance, 0 otherwise.
int RandomGetPoint();

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace SaltFishController

namespace SaltFishCookSlider {

/// Adds progress points to the event's widget; a full gate gives a key.
void RefreshAddProgress(int points);

}  // namespace SaltFishCookSlider
