// The kinds of plot that features play from their own folders. A kind names where its operations come from, what its
// "build" puts up and what its end settles; the story player plays it as it plays its own, behind the mask, and ends
// it as a table-driven kind: the cast back in place, the camera on the town.
//
//   // town/kite_festival/kite_plots.cpp
//   SHELLBAY_PLOT_KIND(KiteRedeem, {.type = kite::kRedeemPlot, .plot = [] { ... }, .settle = [] { ... }});
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "town/story/plot_manager.h"

namespace town {

/// A piece that a plot's build puts up in the town: a piece of the same name in that panel gives way to it, so that a
/// scene played again stands once.
struct BuiltPiece {
  /// The map's panel that holds it ("weekActivityPanel").
  std::string panel;
  std::string name;
  /// Its picture's key.
  std::string key;
  Vec3 at;
};

struct PlotKind {
  /// A number of its own, clear of the story's kinds (0 to 2, 5, 6 and 8).
  PlotManager::PlotType type{};
  /// The operations of the plot to play now.
  std::function<Json()> plot;
  /// At the plot's end, once the mask has faded out: what the plot pays, the window it opens again.
  std::function<void()> settle;
  /// The plot redeems a decoration that the map previews: its build turns the preview into the slot's piece, and
  /// the feature's end waits until it has paid (`PlotManager::RedeemPlotRunning`).
  bool redeem = false;
  /// What the plot's build puts up, shown with the build's animation; none builds nothing and the plot goes on.
  std::function<std::optional<BuiltPiece>()> builds;
};

/// Adds a kind; a second kind of the same number is a programming error and throws. True, for a static.
bool RegisterPlotKind(PlotKind kind);
/// The registered kind of that number, or null.
const PlotKind* FindPlotKind(PlotManager::PlotType type);

}  // namespace town

#define SHELLBAY_PLOT_KIND(Name, ...)                                                          \
  [[maybe_unused]] static const bool kPlotKindRegistered##Name = ::town::RegisterPlotKind([] { \
    ::town::PlotKind kind __VA_ARGS__;                                                         \
    return kind;                                                                               \
  }())
