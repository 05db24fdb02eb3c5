// The fishing event, as the rest of the game reaches it.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace FishController {

/// Adds bait to the event's save and saves it.
void AddBait(int count);
/// 3 to 8 bait for 2, 1 to 4 for 1, and 1 for any other value.
void AddRandomBait(int level);
/// A fish for a paid production, by chance: 1; otherwise -1.
int RandomGetPoint();
/// The event is open to the player.
bool CheckUnLock();

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace FishController

namespace FishCookSlider {

/// The fishing widget on the board redraws its bait.
void RefreshAddProgress(int price);
/// The widget; null while the event is not on the board.
engine::Node Widget();

}  // namespace FishCookSlider
