// A road: a playtest script that sets a save up and plays one feature by real taps. killtest reads the recorded roads
// of the tests and its own, and kills their play at a chosen command.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace killtest {

struct Road {
  std::string name;
  /// Up to and including the first start: the save, the clock and the services.
  std::vector<std::string> setUp;
  /// The setup's steering of the services, which a restart in a new process must repeat.
  std::vector<std::string> server;
  /// The play after the first start, in stretches that each end in a wait of a second or more: a claim, a draw, a
  /// settlement or a purchase and what it shows, with nothing in flight at either end. A stop, a new clock and a
  /// start again are play as well.
  std::vector<std::vector<std::string>> stretches;
  /// The clock of the restarts: past the end of the play (0: the playtest's own start time).
  int64_t restartAt = 0;
  /// The clock at the end of each stretch (0 while the road has set none).
  std::vector<int64_t> stretchEnds;

  size_t Commands() const;
};

/// Reads a road; checks, reads and shots are left out, as they change nothing.
Road ReadRoad(const std::filesystem::path& file);

/// The roads in these folders, by name.
std::vector<Road> ReadRoads(const std::vector<std::filesystem::path>& folders);

}  // namespace killtest
