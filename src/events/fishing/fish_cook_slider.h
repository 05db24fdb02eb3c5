// The fishing event's widget on the board's event bar: the bait held on the tile, the bait towards the next cast on
// the bar, and the countdown. It redraws when the extra shop delivers and when a picked-up fish turns into bait.
#pragma once

#include "events/framework/cook_slider.h"

class FishCookSlider final : public events::BaseCookAtivitySlider {
 public:
  explicit FishCookSlider(engine::Node root);

  void RefreshStep() override;
  void RefreshRedPoint() override;

  /// After a fishing piece was picked up; its price is not used.
  static void RefreshAddProgress(int price);

 protected:
  void OnShown() override { RefreshStep(); }

 private:
  engine::Label tmp_redNum = tmp_rank;
};
