// The card season's widget on the board's event bar.
#pragma once

#include "events/framework/cook_slider.h"

namespace collections {

class CardSeasonCookSlider final : public events::BaseCookAtivitySlider {
 public:
  using BaseCookAtivitySlider::BaseCookAtivitySlider;

  void RefreshStep() override;
  /// The red dot, from the season's own test; not the widgets' override, which takes no argument.
  void RefreshRedPoint(bool state);
};

}  // namespace collections

namespace UIManager {

/// The card season's red dots on its widget and its main-screen button.
void UpdateCardSeasonRed();

}  // namespace UIManager
