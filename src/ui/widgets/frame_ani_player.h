// A picture that flips through frames, a picture every `speed` displayed frames, with an action when the last
// picture first shows.
#pragma once

#include <vector>

#include "engine/art/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace ui {

class FrameAniPlayer final : public engine::Component {
 public:
  explicit FrameAniPlayer(engine::Node root) : Component(std::move(root)) {}

  /// New pictures and action, from the first picture.
  void Refresh(std::vector<engine::Sprite> frames, engine::Action action);
  /// The displayed frames since the last reset.
  int Shown() const { return t; }

  std::vector<engine::Sprite> frames;
  int speed = 10;
  engine::Image icon = Root();

 protected:
  void OnFrame() override;

 private:
  int t = 0;
  engine::Action firstFinishAction;
  bool firstFinish = false;
};

}  // namespace ui
