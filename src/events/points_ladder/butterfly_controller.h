// The points-ladder event, as the board reaches it.
#pragma once

#include "engine/base/geometry.h"

namespace ButterFlyController {

/// Points for a merge into `chessId`, flown from `position`, when its chain scores.
void MergeChess(int chessId, Vec2 position);

}  // namespace ButterFlyController
