// The race's widget on the board's event bar: the player's score towards the gate's target, and a second button once
// the boat has arrived.
#pragma once

#include "events/framework/cook_slider.h"

class PuggsyCookSlider final : public events::BaseCookAtivitySlider {
 public:
  using BaseCookAtivitySlider::BaseCookAtivitySlider;

  void AddEvent(engine::Action action) override;
  void RefreshRedPoint() override;
  void RefreshStep() override;

  /// The bar's value as last drawn.
  float Progress() const { return progress; }

 private:
  engine::Button btn_achieve = Find("btn_achieve");
  float progress = 0;
};

namespace race {

/// The widget, built on first use; null before the board's bar is built.
PuggsyCookSlider* Widget();

}  // namespace race
