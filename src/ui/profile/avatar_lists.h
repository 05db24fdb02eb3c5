// The avatar frames and the avatars that a player can choose from, as the game's configuration lists them, with the
// account's own picture in place of the first avatar once it has been downloaded. Both lists only ever grow at their
// ends, since the save keeps positions in them.
#pragma once

#include <vector>

#include "core/assets/asset_loading.h"
#include "engine/art/picture.h"

namespace ui {

using GameUtil::AvatarFrame;

const std::vector<AvatarFrame>& AvatarFrames();
/// The avatars of this run; entry 0 stands for the account's own picture.
std::vector<engine::Sprite>& Avatars();
/// The avatar at `index`, the first for an index out of range.
const engine::Sprite& AvatarAt(int index);
/// The frame at `index`, the empty one for an index out of range.
const AvatarFrame& FrameAt(int index);

}  // namespace ui
