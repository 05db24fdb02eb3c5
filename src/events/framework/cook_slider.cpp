/*
 * Switches an event's widget together with its button, and passes on its clicks and countdown
 * text.
 */
#include "events/framework/cook_slider.h"

#include "core/clock/time_helpers.h"
#include "events/framework/event_bar.h"

namespace events {

BaseCookAtivitySlider::BaseCookAtivitySlider(engine::Node root) : Component(std::move(root)) {}

void BaseCookAtivitySlider::Refresh(bool state) {
  Root().SetActive(state);
  btn_activty.SetActive(state);
  // Comes after both nodes have switched, so that the bar judges by this widget's new state.
  EventBar::RefreshEventPanel();
  if (state) RefreshStep();
}

void BaseCookAtivitySlider::AddEvent(engine::Action action) {
  if (action) btn_activty.OnClick(std::move(action));
}

void BaseCookAtivitySlider::UpdateTime(int64_t leftT) { tmp_time.SetText(TimerManager::RefreshTimer(leftT)); }

}  // namespace events
