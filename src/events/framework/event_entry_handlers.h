// What the module loader hands a timed feature for its entries on the main screen and the board.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/scope.h"

namespace events {

/// The three handlers that the module loader hands an event: its entries' show, their tick with the seconds left,
/// and their hiding.
struct EventEntryHandlers {
  engine::Action open;
  std::function<void(int64_t left)> update;
  engine::Action end;
};

}  // namespace events
