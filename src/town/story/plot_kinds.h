// The kinds of plot that features play from their own folders. A kind names where its operations come from and what
// its end settles; the story player plays it as it plays its own, behind the mask, and ends it as a table-driven
// kind: the cast back in place, the camera on the town.
//
//   // town/kite_festival/kite_plots.cpp
//   SHELLBAY_PLOT_KIND(KiteRedeem, {.type = kite::kRedeemPlot, .plot = [] { ... }, .settle = [] { ... }});
#pragma once

#include <functional>

#include "engine/json/json.h"
#include "town/story/plot_manager.h"

namespace town {

struct PlotKind {
  /// A number of its own, clear of the story's kinds (0 to 8).
  PlotManager::PlotType type{};
  /// The operations of the plot to play now.
  std::function<Json()> plot;
  /// At the plot's end, once the mask has faded out: what the plot pays, the window it opens again.
  std::function<void()> settle;
  /// The plot redeems a decoration that the map previews: its build turns the preview into the slot's piece, and
  /// the feature's end waits until it has paid (`PlotManager::RedeemPlotRunning`).
  bool redeem = false;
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
