#include "killtest/road.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "killtest/game_process.h"

namespace killtest {

namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& text) {
  const size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  return text.substr(from, text.find_last_not_of(" \t\r") - from + 1);
}

bool ChangesNothing(const std::string& line) {
  for (const char* word : {"?", "screen", "get ", "shot ", "requests", "check", "pictures", "help"}) {
    if (line.starts_with(word)) return true;
  }
  return false;
}

/// The first word's seconds of a wait, or 0 for another command.
double WaitSeconds(const std::string& line) { return line.starts_with("wait ") ? std::stod(line.substr(5)) : 0; }

}  // namespace

size_t Road::Commands() const {
  size_t count = 0;
  for (const auto& stretch : stretches) count += stretch.size();
  return count;
}

Road ReadRoad(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw Fault(fmt::format("cannot read {}", file.string()));
  Road road;
  road.name = file.stem().string();
  bool started = false;
  int64_t clock = 0;
  double played = 0;
  std::vector<std::string> stretch;
  std::string text;
  while (std::getline(in, text)) {
    const std::string line = Trim(text);
    if (line.empty() || line.starts_with('#') || ChangesNothing(line)) continue;
    if (!started) {
      road.setUp.push_back(line);
      if (line.starts_with("server ")) road.server.push_back(line);
      if (line.starts_with("clock ")) clock = std::stoll(line.substr(6));
      started = line == "start";
      continue;
    }
    // A stop and a later start are play too: what the game settles as it starts again (an event or a week that ended
    // while it was away) is killed like the rest.
    if (line.starts_with("clock ")) {
      clock = std::stoll(line.substr(6));
      played = 0;
    }
    stretch.push_back(line);
    const double seconds = WaitSeconds(line);
    played += seconds;
    if (seconds >= 1) {
      road.stretches.push_back(std::exchange(stretch, {}));
      road.stretchEnds.push_back(clock > 0 ? clock + static_cast<int64_t>(std::ceil(played)) : 0);
    }
  }
  if (!stretch.empty()) {
    road.stretches.push_back(stretch);
    road.stretchEnds.push_back(clock > 0 ? clock + static_cast<int64_t>(std::ceil(played)) : 0);
  }
  if (!started || road.stretches.empty()) throw Fault(fmt::format("{} starts no play", file.string()));
  if (clock > 0) road.restartAt = clock + static_cast<int64_t>(std::ceil(played)) + 60;
  return road;
}

std::vector<Road> ReadRoads(const std::vector<fs::path>& folders) {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".road") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
  std::vector<Road> roads;
  for (const fs::path& file : files) roads.push_back(ReadRoad(file));
  return roads;
}

}  // namespace killtest
