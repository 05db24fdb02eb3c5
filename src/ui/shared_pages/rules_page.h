// A rules page of three panels that appear one after another, with arrows between them; it can be closed only once
// all three are shown. Arguments: [three pictures, an action run as it opens].
#pragma once

#include "ui/base_window.h"

namespace ui {

class RulesPage final : public BaseWindow {
 public:
  explicit RulesPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;

  /// Seconds from the opening until the close button has grown.
  static constexpr float kRevealSeconds = 3;

 private:
  engine::Image top = Find("top");
  engine::Image mid = Find("mid");
  engine::Image bottom = Find("bottom");
  engine::Node arrow1 = Find("arrow1");
  engine::Node arrow2 = Find("arrow2");
  Vec2 arrow1Pos;
  Vec2 arrow2Pos;
};

}  // namespace ui
