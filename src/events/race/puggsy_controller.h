// The race event, as the board reaches it.
#pragma once

#include "engine/scene/node.h"

namespace PuggsyController {

/// A point for the player's lane on a product merge, by chance; 1 when one was won, else -1.
int RandomGetPoint();

}  // namespace PuggsyController

namespace PuggsyCookSlider {

/// The race's widget on the board redraws its step.
void Refresh(bool state);
/// The widget; null while the race is not on the board.
engine::Node Widget();

}  // namespace PuggsyCookSlider
