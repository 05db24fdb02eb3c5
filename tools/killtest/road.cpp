/*
 * Reads road files into set-up commands and stretches of play, with marks for the parts that a
 * kill can be aimed inside. ReadRoads first gathers the files and the marks that .aims files give
 * from outside, then hands each file and its marks to ReadRoad. ReadRoad goes line by line: all up
 * to "start" is set-up, and from there a wait of a second or more ends a stretch. A malformed
 * mark, or one that finds no line in its road, throws a Fault rather than being dropped.
 */
#include "killtest/road.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "killtest/game_process.h"

namespace killtest {

namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& text) {
  const size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  return text.substr(from, text.find_last_not_of(" \t\r") - from + 1);
}

// Matches by prefix. Such lines are left out of the road altogether, so they take no command index
// and an outside mark cannot name one.
bool ChangesNothing(const std::string& line) {
  for (const char* word : {"?", "screen", "get ", "shot ", "requests", "check", "pictures", "help"}) {
    if (line.starts_with(word)) return true;
  }
  return false;
}

/// The first word's seconds of a wait, or 0 for another command.
double WaitSeconds(const std::string& line) { return line.starts_with("wait ") ? std::stod(line.substr(5)) : 0; }

constexpr std::string_view kMark = "#aim ";

}  // namespace

std::string_view AimName(Aim aim) {
  switch (aim) {
    case Aim::kSettlement:
      return "settlement";
    case Aim::kClaim:
      return "claim";
    case Aim::kDraw:
      return "draw";
    case Aim::kPurchase:
      return "purchase";
  }
  return "?";
}

// Goes through AimName, so both directions share one set of names.
std::optional<Aim> AimNamed(std::string_view name) {
  for (const Aim aim : kAims) {
    if (AimName(aim) == name) return aim;
  }
  return std::nullopt;
}

size_t Road::Commands() const {
  size_t count = 0;
  for (const auto& stretch : stretches) count += stretch.size();
  return count;
}

// Marks in `outside` that match a line get `used` set, which ReadRoads checks afterwards; null
// means that there are none.
Road ReadRoad(const fs::path& file, std::vector<OutsideMark>* outside) {
  std::ifstream in(file);
  if (!in) throw Fault(fmt::format("cannot read {}", file.string()));
  Road road;
  road.name = file.stem().string();
  bool started = false;
  int64_t clock = 0;
  double played = 0;
  std::vector<std::string> stretch;
  std::optional<AimMark> open;
  std::map<std::string, int> seen;
  int lineNumber = 0;
  auto close = [&] {
    if (!open) return;
    // endStretch is one past the last stretch covered, and an unfinished stretch counts as one. A
    // mark set at stretch 2 and followed by a command and "wait 2" finds 3 finished stretches and
    // none open, so it ends at 3; with nothing played after it, it would end at 2 and throw.
    open->endStretch = road.stretches.size() + (stretch.empty() ? 0 : 1);
    if (open->endStretch <= open->stretch) {
      throw Fault(
          fmt::format("{}:{}: the {} mark stands before no play", file.string(), open->line, AimName(open->aim)));
    }
    road.aims.push_back(*open);
    open.reset();
  };
  auto mark = [&](Aim aim) {
    close();
    if (!started) throw Fault(fmt::format("{}:{}: a mark before the first start", file.string(), lineNumber));
    // The indices point at the command read next, which is not yet in `stretch`.
    open = AimMark{.aim = aim, .stretch = road.stretches.size(), .command = stretch.size(), .line = lineNumber};
  };
  std::string text;
  while (std::getline(in, text)) {
    ++lineNumber;
    const std::string line = Trim(text);
    // A blank line ends the open mark, as do the next mark and the end of the file; a plain "#"
    // comment leaves it open.
    if (line.empty()) close();
    if (line.starts_with(kMark)) {
      const std::optional<Aim> aim = AimNamed(Trim(line.substr(kMark.size())));
      if (!aim) throw Fault(fmt::format("{}:{}: no such aim: {}", file.string(), lineNumber, line));
      mark(*aim);
      continue;
    }
    if (line.empty() || line.starts_with('#') || ChangesNothing(line)) continue;
    if (started && outside) {
      // Counted from the start command on, beginning at 1, so the same line in the set-up does not
      // shift the number.
      const int occurrence = ++seen[line];
      for (OutsideMark& given : *outside) {
        if (given.command == line && given.occurrence == occurrence) {
          mark(given.aim);
          given.used = true;
        }
      }
    }
    if (!started) {
      road.setUp.push_back(line);
      if (line.starts_with("server ")) road.server.push_back(line);
      if (line.starts_with("clock ")) clock = std::stoll(line.substr(6));
      // The start line itself is already in setUp, as its last command.
      started = line == "start";
      continue;
    }
    // A stop and a later start are play too: what the game settles as it starts again (an event or a week that ended
    // while it was away) is killed like the rest.
    if (line.starts_with("clock ")) {
      clock = std::stoll(line.substr(6));
      // Waits are summed from the latest clock command, so a new clock starts the sum again.
      played = 0;
    }
    stretch.push_back(line);
    const double seconds = WaitSeconds(line);
    played += seconds;
    // Shorter waits add to `played` but leave the stretch open.
    if (seconds >= 1) {
      road.stretches.push_back(std::exchange(stretch, {}));
      // The sum is rounded up, not each wait: after "clock 1000", "wait 0.4" and "wait 1.8" the
      // one stretch ends at 1000 + ceil(2.2) = 1003. Without a clock the end is 0.
      road.stretchEnds.push_back(clock > 0 ? clock + static_cast<int64_t>(std::ceil(played)) : 0);
    }
  }
  // Must come before the last stretch is pushed: the push copies `stretch` without emptying it, so
  // a later close would count it twice.
  close();
  if (!stretch.empty()) {
    road.stretches.push_back(stretch);
    road.stretchEnds.push_back(clock > 0 ? clock + static_cast<int64_t>(std::ceil(played)) : 0);
  }
  if (!started || road.stretches.empty()) throw Fault(fmt::format("{} starts no play", file.string()));
  // A minute past the end of play, so 1063 in the case of 1003 above.
  if (clock > 0) road.restartAt = clock + static_cast<int64_t>(std::ceil(played)) + 60;
  return road;
}

std::vector<Road> ReadRoads(const std::vector<RoadFolder>& folders) {
  // The pointers lead into `folders`, which stays unchanged for the whole call.
  std::vector<std::pair<fs::path, const RoadFolder*>> files;
  for (const RoadFolder& folder : folders) {
    if (!fs::is_directory(folder.path)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path)) {
      if (entry.path().extension() == ".road") files.emplace_back(entry.path(), &folder);
    }
  }
  // Directory order is unspecified; sorting by name across folders keeps the order in which main's
  // seeds pick roads.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first.stem() < b.first.stem(); });
  std::map<std::string, std::vector<OutsideMark>> outside;
  for (const RoadFolder& folder : folders) {
    if (!fs::is_directory(folder.path)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path)) {
      if (entry.path().extension() != ".aims") continue;
      std::ifstream in(entry.path());
      std::string text;
      int number = 0;
      while (std::getline(in, text)) {
        ++number;
        const std::string line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string road;
        std::string aimName;
        words >> road >> aimName;
        std::string rest;
        std::getline(words, rest);
        rest = Trim(rest);
        // "shop claim @2 tap Gift" marks the second "tap Gift" of the road shop; without "@2" it
        // is the first. A number with no command after it leaves `rest` empty and throws below.
        int occurrence = 1;
        if (rest.starts_with('@')) {
          const size_t space = rest.find(' ');
          occurrence = std::stoi(rest.substr(1, space - 1));
          rest = space == std::string::npos ? "" : Trim(rest.substr(space));
        }
        const std::optional<Aim> aim = AimNamed(aimName);
        if (!aim || rest.empty()) {
          throw Fault(fmt::format("{}:{}: not ROAD AIM [@N] COMMAND", entry.path().string(), number));
        }
        outside[road].push_back({.aim = *aim, .command = rest, .occurrence = occurrence});
      }
    }
  }
  std::vector<Road> roads;
  for (const auto& [file, folder] : files) {
    std::vector<OutsideMark>* marks = nullptr;
    if (const auto found = outside.find(file.stem().string()); found != outside.end()) marks = &found->second;
    roads.push_back(ReadRoad(file, marks));
    roads.back().zone = folder->zone;
    roads.back().seed = folder->seed;
    if (!marks) continue;
    for (const OutsideMark& given : *marks) {
      // Catches a mark whose command has changed or gone from the road, which would otherwise
      // never be aimed at.
      if (!given.used) {
        throw Fault(fmt::format("the {} mark of {} finds no line '{}' (@{})", AimName(given.aim), file.stem().string(),
                                given.command, given.occurrence));
      }
    }
  }
  return roads;
}

}  // namespace killtest
