// The board's event bar: the panel `weeklyActivityPanel` on the board bar that the timed features' widgets (their
// points ladders and progress sliders) are built into. A feature registers its widget's slot from its own folder in
// one line; the bar builds each widget once a run, hidden, in order, and shows itself while anything in it shows. A
// widget is built when it is first asked for, and those that nothing asked for are built one a frame once the main
// screen's first frame is drawn, so that the start waits only for the widgets that it uses.
//
//   // events/kite_festival/kite_widget.cpp
//   SHELLBAY_BOARD_WIDGET(KiteFestival, {.name = "cookSlider_kite", .layout = "KiteCookSlider", .order = 40});
//
// One event's end hides its own widget and then asks the bar again, so that it never hides another event's widget.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace EventBar {

struct BoardWidget {
  /// The widget's node name once built ("cookSlider_kite").
  std::string name;
  /// The layout it is built from.
  std::string layout;
  /// Place in the panel: lower first, equal ones by name.
  int order = 0;
};

/// Adds a widget slot; a second slot of the same name is a programming error and throws. True, for a static.
bool RegisterBoardWidget(BoardWidget widget);
const std::vector<BoardWidget>& AllBoardWidgets();

// ---- The panel and its widgets ----

/// Takes `panel` for the registered widgets and hides it; they are built into it as they are asked for, the rest one a
/// frame from the second frame on. Once a run, with the main screen.
void Build(const engine::Node& panel);
/// The panel; null before it is built.
engine::Node Panel();
/// The widget's node, built now when it is not yet; null before the bar is built or for an unknown name.
engine::Node Widget(std::string_view name);
/// Runs `built` with the widget's node once it is built: now when it is already.
void WhenBuilt(std::string_view name, std::function<void(const engine::Node&)> built);
/// Shows or hides one widget, then the panel by `RefreshEventPanel`. Hiding a widget not built yet builds nothing.
void ShowWidget(std::string_view name, bool shown);
/// The panel shows while any of its widgets or buttons does, or while the calendar's week slot holds an event (a week
/// event's code keeps it up); otherwise it hides.
void RefreshEventPanel();

}  // namespace EventBar

#define SHELLBAY_BOARD_WIDGET_CAT2(a, b) a##b
#define SHELLBAY_BOARD_WIDGET_CAT(a, b) SHELLBAY_BOARD_WIDGET_CAT2(a, b)
/// Registers a board widget's slot at start-up, from the feature's own folder.
#define SHELLBAY_BOARD_WIDGET(Name, ...)                                             \
  [[maybe_unused]] static const bool SHELLBAY_BOARD_WIDGET_CAT(kBoardWidget, Name) = \
      ::EventBar::RegisterBoardWidget(::EventBar::BoardWidget __VA_ARGS__)
