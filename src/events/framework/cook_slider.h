// The base of the timed events' widgets on the board's event bar: the button that is the widget, a progress bar with
// its text, a count, the countdown, the point that fly-ins aim at and the red dot. Every widget is a copy of one
// layout ("CookSlider"), and an event's widget is a small class over it that shows its own progress.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace events {

class BaseCookAtivitySlider : public engine::Component {
 public:
  explicit BaseCookAtivitySlider(engine::Node root);

  /// Shows (with the event bar and the event's progress) or hides the widget; the bar hides only once nothing on it
  /// shows any more.
  virtual void Refresh(bool state);
  /// Adds a click listener to the widget's button; an empty one adds nothing.
  virtual void AddEvent(engine::Action action);
  virtual void RefreshRedPoint() {}
  /// The event's progress, by the event's widget.
  virtual void RefreshStep() {}
  /// The countdown, from the seconds left.
  void UpdateTime(int64_t leftT);

  /// Whether the widget shows on the bar.
  bool Shown() const { return Root().Active() && btn_activty.Active(); }
  /// Where an event's points fly to.
  engine::Node Target() const { return tran_currency; }

 protected:
  engine::Button btn_activty = Find("btn_activty");
  engine::Slider slider_progress = Find("slider_progress");
  engine::Label tmp_progress = Find("tmp_progress");
  engine::Label tmp_rank = Find("tmp_rank");
  engine::Node tran_currency = Find("tran_currency");
  engine::Label tmp_time = Find("tmp_time");
  engine::Node go_redPoint = Find("go_redPoint");
  engine::Image icon = Find("icon");
};

}  // namespace events
