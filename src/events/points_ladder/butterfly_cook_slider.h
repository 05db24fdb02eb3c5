// The points ladder's widget on the board's event bar: the step's points on the bar, the steps climbed on the tile
// and the next step's first reward beside it. A gain fills the bar once for every step it passes; the widget cannot
// be tapped until that has played.
#pragma once

#include "events/framework/cook_slider.h"

class ButterFlyCookSlider final : public events::BaseCookAtivitySlider {
 public:
  static constexpr const char* kName = "cookSlider_butterFly";

  explicit ButterFlyCookSlider(engine::Node root);

  /// The widget, built on first use; null before the board's bar is built.
  static ButterFlyCookSlider* Get();

  /// Plays the climb from `fromStep` with `amount` points against it; the save has already climbed. At the top the
  /// day's ladder ends once the bar has filled.
  void AddPoint(int fromStep, int amount);
  void RefreshStep() override;
  void RefreshRedPoint() override;

 private:
  engine::Label tmp_count = Find("tmp_count");
  engine::Image img_reward = Find("img_reward");
};
