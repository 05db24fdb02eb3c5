// killtest: plays the game in a real `playtest` process, kills it with SIGKILL at a seeded moment, starts it again on
// the same folder and checks what the kill left:
//   - the next start enters the main screen;
//   - the two stored documents are those of one frame: the pair that a run of the same commands, not killed, held
//     before or after the command or the frame that the kill cut short;
//   - nothing is paid twice or lost: a purchase that the backend holds as paid is in the save exactly once, and in a
//     road's play the next start holds, on every leaf of the save that the cut stretch changed, the save from before
//     the stretch or the one from after it (see road_kills.h).
//
//   killtest [--kills N] [--seed S] [--playtest PATH] [--roads DIR]... [--only NAME] [--work DIR] [--cache DIR]
//            [--keep] [--verbose] [--help]
//
// The kills go in turn to random play on the board with a gem purchase and to each road: the tests' recorded roads
// and killtest's own, which play the claims, draws, settlements and purchases of the live features (--roads adds a
// folder; --only keeps one scenario, "board" or a road's name). Each kill runs on a fresh folder under --work (a
// temporary one by default); the restarts that a road's checks compare with are kept in --cache (under --work by
// default), which runs side by side on the same game may share. It exits 1 when any kill found a fault.
#include <fmt/core.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "killtest/board_play.h"
#include "killtest/game_process.h"
#include "killtest/road.h"
#include "killtest/road_kills.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Flag(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return argv[i + 1];
  }
  return std::nullopt;
}

std::vector<std::string> Flags(int argc, char** argv, std::string_view name) {
  std::vector<std::string> values;
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) values.emplace_back(argv[i + 1]);
  }
  return values;
}

bool Has(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == name) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace killtest;
  const int kills = std::stoi(Flag(argc, argv, "--kills").value_or("10"));
  const uint64_t seed = std::stoull(Flag(argc, argv, "--seed").value_or("1"));
  const std::string program =
      Flag(argc, argv, "--playtest").value_or((fs::absolute(argv[0]).parent_path() / "playtest").string());
  const bool keep = Has(argc, argv, "--keep");
  const bool verbose = Has(argc, argv, "--verbose");
  const std::optional<std::string> only = Flag(argc, argv, "--only");
  std::vector<fs::path> folders = {SHELLBAY_ROADS_DIR, SHELLBAY_KILL_ROADS_DIR};
  for (const std::string& folder : Flags(argc, argv, "--roads")) folders.emplace_back(folder);
  fs::path work;
  if (auto given = Flag(argc, argv, "--work")) {
    work = *given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "shellbay-killtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return fmt::print(stderr, "killtest: cannot make a folder\n"), 2;
    work = pattern;
  }
  fs::create_directories(work);
  signal(SIGPIPE, SIG_IGN);
  setvbuf(stdout, nullptr, _IOLBF, 0);

  std::vector<Road> roads;
  try {
    for (Road& road : ReadRoads(folders)) {
      if (!only || *only == road.name) roads.push_back(std::move(road));
    }
  } catch (const std::exception& error) {
    return fmt::print(stderr, "killtest: {}\n", error.what()), 2;
  }
  if (Has(argc, argv, "--help")) {
    fmt::print(
        "Usage: killtest [--kills N] [--seed S] [--playtest PATH] [--roads DIR]... [--only NAME] [--work DIR] "
        "[--cache DIR] [--keep] [--verbose]\nScenarios, taken in turn by the seed:");
    for (const Road& road : roads) fmt::print(" {}", road.name);
    fmt::print("{}\n", !only || *only == "board" ? " board" : "");
    if (!Flag(argc, argv, "--work")) fs::remove_all(work);
    return 0;
  }
  const bool boardPlay = !only || *only == "board";
  const size_t scenarios = roads.size() + (boardPlay ? 1 : 0);
  if (scenarios == 0) return fmt::print(stderr, "killtest: no scenario named {}\n", only.value_or("")), 2;

  RoadKills roadKills(program, work, Flag(argc, argv, "--cache").value_or((work / "restarts").string()));
  int faults = 0;
  int inPurchase = 0;
  int paid = 0;
  int changing = 0;
  std::map<std::string, int> where;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < kills; ++i) {
    const uint64_t runSeed = seed + static_cast<uint64_t>(i);
    const size_t pick = static_cast<size_t>(runSeed) % scenarios;
    const bool onBoard = boardPlay && pick == roads.size();
    const std::string name = onBoard ? "board play" : roads[pick].name;
    const fs::path home = work / fmt::format("kill-{}", runSeed);
    try {
      const Outcome outcome = onBoard ? KillBoardPlay(program, home, runSeed) : roadKills.Kill(roads[pick], runSeed);
      ++where[name];
      inPurchase += outcome.inPurchase;
      paid += outcome.paid;
      changing += outcome.changedStretch;
      if (verbose) {
        fmt::print("seed {}: {}: ok after {} commands, cut '{}'{}{}{}\n", runSeed, name, outcome.commands.size(),
                   outcome.cut, outcome.inPurchase ? " in the purchase" : "", outcome.paid ? ", paid" : "",
                   outcome.changedStretch ? ", in a stretch that changed the save" : "");
      }
      if (!keep) fs::remove_all(home);
    } catch (const std::exception& error) {
      ++faults;
      ++where[name];
      fmt::print("seed {}: {}: FAULT: {} (folder {})\n", runSeed, name, error.what(), work.string());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::string places;
  for (const auto& [name, count] : where) places += fmt::format("{}{} {}", places.empty() ? "" : ", ", name, count);
  fmt::print(
      "{} kills from seed {} ({}): {} inside a purchase of the board play, {} with the order paid, {} inside a "
      "stretch that changed the save; {} fault(s); {:.1f} s\n",
      kills, seed, places, inPurchase, paid, changing, faults, seconds);
  if (!Has(argc, argv, "--work") && !keep && faults == 0) fs::remove_all(work);
  return faults == 0 ? 0 : 1;
}
