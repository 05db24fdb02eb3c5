// The treasure-dig event, as the rest of the game reaches it.
#pragma once

namespace GewlController {

/// Adds pickaxes while the event is unlocked and loaded, and saves its class save.
void AddPickaxeCount(int count);

}  // namespace GewlController
