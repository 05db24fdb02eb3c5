// The bake event, as the board reaches it.
#pragma once

#include <cstdint>

#include "engine/art/picture.h"
#include "engine/scene/node.h"

namespace BakeController {

/// A bake piece for a paid production, by chance: 0 or 1, or -1 for none.
int RandomGetPoint();
void AddGainSlot(int id);
engine::Sprite GetChessSprite(int id);

/// The window that the event calendar gives (Unix seconds), the level from which it opens and its drop rate in per
/// cent. A later calendar sets it again; the event's module still loads only once.
void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot);

}  // namespace BakeController

namespace BakeCookSlider {

/// The bake widget on the board; null while the event is not on the board.
engine::Node Widget();

}  // namespace BakeCookSlider

namespace UIManager {

/// The bake button's badge of waiting pieces.
void RefreshBakeRedPoint();

}  // namespace UIManager
