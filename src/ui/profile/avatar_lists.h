// The avatar frames and the avatars that a player can choose from, as the game's table lists them. Both lists only
// ever grow at their ends, since the save keeps positions in them.
#pragma once

#include <string>
#include <vector>

#include "engine/art/picture.h"

namespace ui {

struct AvatarFrame {
  std::string avatarFrameName;
  std::string id;  ///< "none" is the empty frame, always first.
  engine::Sprite sprite;
  std::string source;  ///< How the frame is won.
};

const std::vector<AvatarFrame>& AvatarFrames();
/// The avatars; entry 0 stands for the account's own picture and is replaced by it once it has been downloaded.
std::vector<engine::Sprite>& Avatars();
/// The avatar at `index`, the first for an index out of range.
const engine::Sprite& AvatarAt(int index);
/// The frame at `index`, the empty one for an index out of range.
const AvatarFrame& FrameAt(int index);

}  // namespace ui
