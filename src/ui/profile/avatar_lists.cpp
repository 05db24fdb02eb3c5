/*
 * Turns the positions kept in the save into frames and avatars. Frames are read straight from the
 * configuration, while the avatars live in per-run state, so entry 0 can be overwritten with a
 * downloaded picture.
 */
#include "ui/profile/avatar_lists.h"

#include "engine/base/run_state.h"

namespace ui {
namespace {

struct RunAvatars {
  std::vector<engine::Sprite> avatars = GameUtil::Avatars();
};

const AvatarFrame& NoFrame() {
  static const AvatarFrame none{"无", "none", "", ""};
  return none;
}

const engine::Sprite& NoAvatar() {
  static const engine::Sprite none = "Icon/avatar";
  return none;
}

}  // namespace

const std::vector<AvatarFrame>& AvatarFrames() { return GameUtil::AvatarFrames(); }
std::vector<engine::Sprite>& Avatars() { return engine::RunState<RunAvatars>().avatars; }

// With five avatars, 4 gives the last, and both 5 and -1 give the first; the static fallback
// serves only an empty list.
const engine::Sprite& AvatarAt(int index) {
  const std::vector<engine::Sprite>& avatars = Avatars();
  if (index >= 0 && index < static_cast<int>(avatars.size())) return avatars[index];
  return avatars.empty() ? NoAvatar() : avatars.front();
}

const AvatarFrame& FrameAt(int index) {
  const std::vector<AvatarFrame>& frames = AvatarFrames();
  if (index >= 0 && index < static_cast<int>(frames.size())) return frames[index];
  return frames.empty() ? NoFrame() : frames.front();
}

}  // namespace ui
