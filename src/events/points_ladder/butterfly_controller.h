// The points-ladder event, as the board and its orders reach it.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"

namespace ButterFlyController {

/// Points for a merge into `chessId`, flown from `position`, when its chain scores.
void MergeChess(int chessId, Vec2 position);

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

// ---- The orders' share ----

/// While the event is open and today's ladder is unfinished.
bool CheckActiviyOpen();
/// Points for a served order, flown from `position` to the event's widget.
void AchieveOrder(int point, Vec2 position);
/// One point for every gem spent, flown from `position` when `anim` is set.
void UseGem(int gemCount, bool anim, Vec2 position);

}  // namespace ButterFlyController
