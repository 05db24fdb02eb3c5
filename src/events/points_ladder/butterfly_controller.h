// The points-ladder event, as the board reaches it.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"

namespace ButterFlyController {

/// Points for a merge into `chessId`, flown from `position`, when its chain scores.
void MergeChess(int chessId, Vec2 position);

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace ButterFlyController
