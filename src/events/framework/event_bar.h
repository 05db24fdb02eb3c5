// Where the timed events show themselves: their buttons on the main screen's side bars and their widgets on the
// board's shared event bar (`weeklyActivityPanel`). Both are found by name; a widget is built from the widget layout
// into the bar the first time an event asks for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/widgets.h"
#include "events/framework/cook_slider.h"

namespace events::EventBar {

/// The board's event bar; a null node before the main screen is built.
engine::Node Panel();
/// The event's widget of that name ("cookSlider_saltFish") with its picture, built hidden on first use; null before
/// the main screen is built. `Widget` builds a plain widget; `WidgetOf<T>` the event's own class.
BaseCookAtivitySlider* Widget(const std::string& name, std::string_view icon);
/// The widget of that name if it has been built.
BaseCookAtivitySlider* FindWidget(std::string_view name);
/// Builds the widget layout under the bar and lets `make` add the widget's class to it.
BaseCookAtivitySlider* BuildWidget(const std::string& name, std::string_view icon,
                                   BaseCookAtivitySlider& (*make)(engine::Node root));
template <class T>
T* WidgetOf(const std::string& name, std::string_view icon) {
  if (BaseCookAtivitySlider* found = FindWidget(name)) return dynamic_cast<T*>(found);
  return static_cast<T*>(
      BuildWidget(name, icon, [](engine::Node root) -> BaseCookAtivitySlider& { return root.Add<T>(); }));
}

/// Shows the bar while any of its widgets or buttons shows, and hides it once none does: one event's end never
/// takes away the widgets of the events still running.
void RefreshEventPanel();

/// A button of the main screen's side bars, by name; null before the main screen is built.
engine::Button SideButton(std::string_view name);

}  // namespace events::EventBar
