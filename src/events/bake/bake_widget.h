// The bake event's widget on the board's event bar: how many pieces wait in the gain stack, with a red dot while any
// do. A tap opens the bake page.
#pragma once

#include "events/framework/cook_slider.h"

inline constexpr const char* kBakeWidget = "cookSlider_Bake";
inline constexpr const char* kBakeWidgetIcon = "Bake/widget";

class BakeCookSlider final : public events::BaseCookAtivitySlider {
 public:
  using BaseCookAtivitySlider::BaseCookAtivitySlider;
  void RefreshStep() override;
};

/// Where the pieces that a production drops fly to; null while the widget is not shown.
engine::Node BakeWidgetTarget();
