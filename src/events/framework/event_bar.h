// Where the timed events show themselves, for the framework's handlers: their buttons among the main screen's side
// entries and their widgets on the board's event bar, both registered by the events from their own folders. The
// widget's class joins its node the first time an event asks for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/widgets.h"
#include "events/framework/cook_slider.h"

namespace events::EventBar {

/// The widget of that name with its class `W` and its picture; null before the board's bar is built or for a name
/// that no event registered.
template <class W>
W* WidgetOf(std::string_view name, std::string_view icon);
/// The same with the plain widget class.
BaseCookAtivitySlider* Widget(std::string_view name, std::string_view icon);
/// The widget's class if it has joined its node.
BaseCookAtivitySlider* FindWidget(std::string_view name);

/// The board's bar shows while anything on it shows, and hides once nothing does: one event's end never takes away
/// the widgets of the events still running.
void RefreshEventPanel();
/// The main screen's button of a side entry; null before the main screen is built.
engine::Button SideButton(std::string_view name);
engine::Label SideCountdown(std::string_view name);
/// Shows or hides the button with its board copy.
void ShowSideButton(std::string_view name, bool shown);

// ---- Inside ----

engine::Node WidgetNode(std::string_view name);
void SetWidgetPicture(const engine::Node& widget, std::string_view icon);

template <class W>
W* WidgetOf(std::string_view name, std::string_view icon) {
  const engine::Node node = WidgetNode(name);
  if (!node) return nullptr;
  if (W* found = node.Get<W>()) return found;
  SetWidgetPicture(node, icon);
  return &node.Add<W>();
}

}  // namespace events::EventBar
