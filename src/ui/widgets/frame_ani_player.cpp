/*
 * Derives the picture from a count of displayed frames, looping without end.
 */
#include "ui/widgets/frame_ani_player.h"

namespace ui {

void FrameAniPlayer::Refresh(std::vector<engine::Sprite> newFrames, engine::Action action) {
  frames = std::move(newFrames);
  firstFinishAction = std::move(action);
  t = 0;
  firstFinish = false;
}

void FrameAniPlayer::OnFrame() {
  if (frames.empty() || speed < 1) return;
  const int count = static_cast<int>(frames.size());
  // With speed 10 and 3 pictures, t = 25 shows picture 2 and t = 30 picture 0 again.
  const int picture = (t / speed) % count;
  icon.SetSprite(frames[picture]);
  ++t;
  if (picture == count - 1 && !firstFinish) {
    firstFinish = true;
    if (firstFinishAction) firstFinishAction();
  }
}

}  // namespace ui
