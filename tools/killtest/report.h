// What a run of kills found, by aim and by road, printed at its end: how many kills fell inside each settlement,
// claim, draw and purchase, on which side of it the restart stood, and every aim that a road marks but no kill hit.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "killtest/kill_outcome.h"
#include "killtest/road.h"

namespace killtest {

class Report {
 public:
  void Add(const std::string& scenario, const Outcome& outcome);
  void Fault(const std::string& scenario, std::optional<Aim> aim);
  int Faults() const { return faults; }
  /// `marked`: every scenario's aims, so that those never hit are named.
  void Print(int kills, uint64_t seed, double seconds, const std::map<std::string, std::vector<Aim>>& marked) const;

 private:
  struct Count {
    int kills = 0;
    int before = 0;
    int after = 0;
    int faults = 0;
  };
  /// By scenario, then by aim's name ("anywhere" for a kill with none).
  std::map<std::string, std::map<std::string, Count>> counts;
  /// By scenario, the commands that the game refused in its play.
  std::map<std::string, std::set<std::string>> refused;
  int faults = 0;
  int inPurchase = 0;
  int paid = 0;
  int changing = 0;
};

}  // namespace killtest
