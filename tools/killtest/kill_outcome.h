// What one kill cut short and what its checks saw, for the summary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "killtest/road.h"

namespace killtest {

/// Which side of the cut stretch the restart after the kill stood on.
enum class Side { kUnchanged, kBefore, kAfter };

struct Outcome {
  std::string scenario;          ///< "board play", or the road's name.
  std::string cut;               ///< The command that the kill cut short.
  bool inPurchase = false;       ///< The kill fell inside a purchase of the board play.
  bool paid = false;             ///< The backend held an order as paid.
  bool changedStretch = false;   ///< The stretch that the kill fell in changed the save.
  std::optional<Aim> aim;        ///< What the kill was aimed inside, if it was.
  Side side = Side::kUnchanged;  ///< The save the restart held: from before the stretch or from after it.
  std::vector<std::string> commands;
  /// The road's commands before the cut that the game refused (a control that is not shown, say).
  std::vector<std::string> refused;
};

}  // namespace killtest
