// What one kill cut short and what its checks saw, for the summary.
#pragma once

#include <string>
#include <vector>

namespace killtest {

struct Outcome {
  std::string scenario;         ///< "board play", or the road's name.
  std::string cut;              ///< The command that the kill cut short.
  bool inPurchase = false;      ///< The kill fell inside a purchase of the board play.
  bool paid = false;            ///< The backend held an order as paid.
  bool changedStretch = false;  ///< The stretch that the kill fell in changed the save.
  std::vector<std::string> commands;
};

}  // namespace killtest
