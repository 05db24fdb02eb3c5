#include "town/map/event_decorations.h"

#include <stdexcept>

namespace town {
namespace {

struct Registered {
  EventDecorations decorations;
  bool set = false;
};

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
Registered& Registry() {
  static Registered registered;
  return registered;
}

}  // namespace

bool RegisterEventDecorations(EventDecorations decorations) {
  Registered& registered = Registry();
  if (registered.set) throw std::logic_error("the town's event decorations are registered twice");
  registered.decorations = std::move(decorations);
  registered.set = true;
  return true;
}

const EventDecorations& TheEventDecorations() { return Registry().decorations; }

Json EventSlots() {
  const EventDecorations& decorations = TheEventDecorations();
  return decorations.slots ? decorations.slots() : Json();
}

}  // namespace town
