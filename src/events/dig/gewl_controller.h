// The treasure-dig event, as the rest of the game reaches it.
#pragma once

#include "engine/scene/node.h"

namespace GewlController {

/// Adds pickaxes while the event is unlocked and loaded, and saves its class save.
void AddPickaxeCount(int count);
/// A pickaxe for a paid production, by chance: added to the save, and 1; otherwise -1.
int RandomGetGewlPoint();

}  // namespace GewlController

namespace GewlCookSlider {

/// The dig widget on the board shows its panel and redraws the pickaxes.
void Refresh(bool state);
/// The widget; null while the event is not on the board.
engine::Node Widget();

}  // namespace GewlCookSlider
