// The event's widget on the board: the points towards the next key, the keys held (their badge shows while there
// are any) and the countdown. A gain of points plays along the bar.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class SaltFishCookSlider final : public engine::Component {
 public:
  explicit SaltFishCookSlider(engine::Node root);

  /// Shows or hides the widget; a shown one draws the save.
  void Refresh(bool state);
  /// Adds a click listener to the widget's button.
  void AddEvent(engine::Action action);
  /// The points and the key badge, from the save.
  void RefreshStep();
  void RefreshRedPoint();
  void UpdateTime(int64_t leftT);
  /// Points from a paid production: the save gains them (a key at most), and the widget's bar plays them while it
  /// shows. There is one widget, so the board needs none at hand.
  static void RefreshAddProgress(int price);

  engine::Button btn_activty = Find("btn_activty");
  engine::Slider slider_progress = Find("slider_progress");
  engine::Label tmp_progress = Find("tmp_progress");
  engine::Label tmp_rank = Find("tmp_rank");
  engine::Node tran_currency = Find("tran_currency");
  engine::Label tmp_time = Find("tmp_time");
  engine::Node go_redPoint = Find("go_redPoint");

 private:
  void PlayGain(int total, int cost, int oldKeys);
};
