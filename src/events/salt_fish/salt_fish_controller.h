// The key-and-treasure event, as the event calendar reaches it.
#pragma once

#include <cstdint>

namespace SaltFishController {

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace SaltFishController
