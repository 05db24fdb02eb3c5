// The bake event, as the board reaches it.
#pragma once

#include "engine/art/picture.h"
#include "engine/scene/node.h"

namespace BakeController {

/// A bake piece for a paid production, by chance: 0 or 1, or -1 for none.
int RandomGetPoint();
void AddGainSlot(int id);
engine::Sprite GetChessSprite(int id);

}  // namespace BakeController

namespace BakeCookSlider {

/// The bake widget on the board; null while the event is not on the board.
engine::Node Widget();

}  // namespace BakeCookSlider

namespace UIManager {

/// The bake button's badge of waiting pieces.
void RefreshBakeRedPoint();

}  // namespace UIManager
