// The event's widget on the board's event bar: the points towards the next key on the bar, the keys held on the
// tile (shown while there are any) and the countdown. A gain of points plays along the bar.
#pragma once

#include "events/framework/cook_slider.h"

namespace key_treasure {
struct PointGain;
}

class SaltFishCookSlider final : public events::BaseCookAtivitySlider {
 public:
  using BaseCookAtivitySlider::BaseCookAtivitySlider;

  /// The points and the keys, from the save.
  void RefreshStep() override;
  void RefreshRedPoint() override;

  /// Points from a paid production: the save gains them (a key at most), and the widget's bar plays them while it
  /// shows. There is one widget, so the board needs none at hand.
  static void RefreshAddProgress(int price);
  /// What a gain already in the save shows: the bar plays it while the widget shows, else the widget takes its state.
  static void ShowGain(const key_treasure::PointGain& gain);

 private:
  void PlayGain(int total, int cost, int oldKeys);
};
