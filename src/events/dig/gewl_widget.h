// The dig's widget on the board's event bar: its pickaxes on a badge that shows while any is held, and the countdown.
// Its points bar towards the next pickaxe shows once points come in, which nothing in the game sends yet.
#pragma once

#include "events/framework/cook_slider.h"

class GewlCookSlider final : public events::BaseCookAtivitySlider {
 public:
  using BaseCookAtivitySlider::BaseCookAtivitySlider;

  void RefreshStep() override;
  void RefreshRedPoint() override;
  /// Points towards a pickaxe: one pickaxe at most a call, whatever the points, then the bar fills.
  void RefreshAddProgress(int price);
};

namespace dig {

/// The widget, built on first use; null before the board's bar is built.
GewlCookSlider* Widget();

}  // namespace dig
