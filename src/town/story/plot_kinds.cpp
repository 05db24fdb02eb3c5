#include "town/story/plot_kinds.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace town {
namespace {

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
std::vector<PlotKind>& Registry() {
  static std::vector<PlotKind> kinds;
  return kinds;
}

}  // namespace

bool RegisterPlotKind(PlotKind kind) {
  if (FindPlotKind(kind.type)) {
    throw std::logic_error("the plot kind " + std::to_string(static_cast<int>(kind.type)) + " is registered twice");
  }
  Registry().push_back(std::move(kind));
  return true;
}

const PlotKind* FindPlotKind(PlotManager::PlotType type) {
  for (const PlotKind& kind : Registry()) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

}  // namespace town
