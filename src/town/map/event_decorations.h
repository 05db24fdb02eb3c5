// The decorations that a town event buys for the map's event slots (the panel "eventPanel"), and the event behind
// them. The event registers itself once from its own folder; the map, its previews, the change mode and the builds
// ask it here.
//
//   // town/kite_festival/kite_decorations.cpp
//   SHELLBAY_EVENT_DECORATIONS({.slots = [] { ... }, .artFolder = "Kite", ...});
#pragma once

#include <functional>
#include <string>

#include "engine/json/json.h"
#include "town/story/plot_manager.h"

namespace town {

struct EventDecorations {
  /// The saved slots: for each, [the decoration shown, the mask of the decorations unlocked].
  std::function<Json()> slots;
  /// The art's folder: pieces are "Build/<folder>/<set>/<slot>_<set>", choice icons "<folder>/<set>/<slot>_<set>".
  std::string artFolder;
  /// The decoration set on offer now.
  std::function<int()> currentSet;
  /// The node whose "point" pays for a redeem.
  std::function<Json()> points;
  /// The plot that redeems slot `slot` and its kind.
  std::function<Json(int slot)> redeemPlot;
  std::function<PlotManager::PlotType()> redeemKind;
  /// The event's window again, after a preview; nothing once the event has nothing to show.
  std::function<void()> reopenWindow;
  /// The event's tutorial at the all-decorations preview: 3 as it opens, 4 as it is left.
  std::function<void(int step)> guide;
};

/// Sets the event; a second one is a programming error and throws. True, for a static.
bool RegisterEventDecorations(EventDecorations decorations);
/// The event; every member empty while none is registered.
const EventDecorations& TheEventDecorations();

/// The saved slots; an empty node while no event is registered.
Json EventSlots();

}  // namespace town

#define SHELLBAY_EVENT_DECORATIONS(...)                                                                  \
  [[maybe_unused]] static const bool kEventDecorationsRegistered = ::town::RegisterEventDecorations([] { \
    ::town::EventDecorations decorations __VA_ARGS__;                                                    \
    return decorations;                                                                                  \
  }())
