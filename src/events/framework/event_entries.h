// The three handlers that the module loader hands a timed event, written once: at the open its main-screen button and
// its board widget show and open its page; every second both count down; at the end both hide and its page, if it
// is loaded, closes and goes 0.1 s later.
#pragma once

#include <functional>
#include <string>

#include "engine/base/scope.h"
#include "events/framework/base_activity_controller.h"
#include "events/framework/cook_slider.h"
#include "events/framework/event_bar.h"

namespace events {

struct EventEntries {
  std::string page;    ///< "KitePage"
  std::string button;  ///< Its side entry's button, "btn_kite", whose countdown the tick writes; empty for none.
  std::string widget;  ///< The board widget, "cookSlider_kite"; empty for none.
  std::string icon;    ///< The widget's picture.
  /// The event's own widget class; a plain widget when empty (see `WidgetClass`).
  std::function<BaseCookAtivitySlider*()> findWidget;
  /// What a tap on the button or the widget does; queuing the page when empty.
  engine::Action tap;
};

/// The widget of that name as the event's class `W`, built on first use.
template <class W>
std::function<BaseCookAtivitySlider*()> WidgetClass(std::string name, std::string icon) {
  return [name, icon] { return EventBar::WidgetOf<W>(name, icon); };
}

/// The widget of the entries, built on first use; null before the main screen is built.
BaseCookAtivitySlider* EntryWidget(const EventEntries& entries);
EventEntryHandlers EntryHandlers(EventEntries entries);

/// Closes the loaded page of that name, if it is live, and destroys it 0.1 s later; a destroyed page is absent.
void CloseAndDestroyPage(const std::string& name);

}  // namespace events
