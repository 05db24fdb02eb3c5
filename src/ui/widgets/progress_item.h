// The views of one step of a progress line: the divider after it, its reward and the reward's icons. The pages that
// show such lines fill it.
#pragma once

#include <vector>

#include "engine/scene/widgets.h"

namespace ui {

struct ProgressItem {
  engine::Image divide;
  engine::Node reward;
  std::vector<engine::Image> icon;

  /// Found as "divide", "reward" and every "icon" of a step's layout.
  static ProgressItem Of(const engine::Node& step) {
    return {step.Find("divide"), step.Find("reward"), step.FindAll<engine::Image>("icon")};
  }
};

}  // namespace ui
