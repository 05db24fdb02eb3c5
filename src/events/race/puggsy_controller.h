// The race event, as the board reaches it.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace PuggsyController {

/// A point for the player's lane on a product merge, by chance; 1 when one was won, else -1.
int RandomGetPoint();

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace PuggsyController

namespace PuggsyCookSlider {

/// The race's widget on the board redraws its step.
void Refresh(bool state);
/// The widget; null while the race is not on the board.
engine::Node Widget();

}  // namespace PuggsyCookSlider
