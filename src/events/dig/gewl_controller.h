// The treasure-dig event, as the rest of the game reaches it.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace GewlController {

/// Adds pickaxes while the event is unlocked and loaded, and saves its class save.
void AddPickaxeCount(int count);
/// A pickaxe for a paid production, by chance: added to the save, and 1; otherwise -1.
int RandomGetGewlPoint();

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace GewlController

namespace GewlCookSlider {

/// The dig widget on the board shows its panel and redraws the pickaxes.
void Refresh(bool state);
/// The widget; null while the event is not on the board.
engine::Node Widget();

}  // namespace GewlCookSlider
