// The fishing event, as the rest of the game reaches it.
#pragma once

namespace FishController {

/// Adds bait to the event's save and saves it.
void AddBait(int count);

}  // namespace FishController
