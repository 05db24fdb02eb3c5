// killtest: plays the game in a real `playtest` process, kills it with SIGKILL at a seeded moment, starts it again on
// the same folder and checks what the kill left:
//   - the next start enters the main screen;
//   - the two stored documents are those of one frame: the pair that a run of the same commands, not killed, held
//     before or after the command or the frame that the kill cut short;
//   - nothing is paid twice or lost: a purchase that the backend holds as paid is in the save exactly once, and in a
//     road's play the next start holds, on every leaf of the save that the cut stretch changed, the save from before
//     the stretch or the one from after it (see road_kills.h).
//
//   killtest [--kills N] [--seed S] [--playtest PATH] [--roads DIR]... [--only NAME] [--aim AIM] [--work DIR]
//            [--cache DIR] [--keep] [--verbose] [--help]
//
// The kills go in turn to random play on the board with a gem purchase and to each road: the tests' recorded roads
// and killtest's own, which play the claims, draws, settlements and purchases of the live features (--roads adds a
// folder; --only keeps one scenario, "board" or a road's name). A road marks its settlements, claims, draws and
// purchases ("#aim claim" before the command; see road.h), and each marked aim of each road takes its turn, its marks
// in turn, so that a run of as many kills as there are aims hits every one (--aim keeps one: settlement, claim, draw
// or purchase); a road that marks none is killed anywhere its play changes the save. The run ends with a table of the
// kills by aim and by road, and names each aim that no kill hit. Each kill runs on a fresh folder under --work (a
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
#include "killtest/report.h"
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

/// A road, or the board play (the index past the roads), and what its kill is aimed inside.
struct Target {
  size_t road = 0;
  std::optional<killtest::Aim> aim;
};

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
  // The tests' recorded roads are played as their test plays them, in its time zone and with the game's seed 1, so
  // that they go the way they were recorded; killtest's own, and those of --roads, in UTC with seed 7.
  std::vector<RoadFolder> folders = {{SHELLBAY_ROADS_DIR, "Asia/Shanghai", 1}, {SHELLBAY_KILL_ROADS_DIR, "UTC", 7}};
  for (const std::string& folder : Flags(argc, argv, "--roads")) folders.push_back({folder, "UTC", 7});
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
        "Usage: killtest [--kills N] [--seed S] [--playtest PATH] [--roads DIR]... [--only NAME] [--aim AIM] "
        "[--work DIR] [--cache DIR] [--keep] [--verbose]\nAims: settlement claim draw purchase\nScenarios, taken in "
        "turn by the seed, with the aims they mark:");
    for (const Road& road : roads) {
      std::string aims;
      for (const Aim aim : kAims) {
        int marks = 0;
        for (const AimMark& mark : road.aims) marks += mark.aim == aim ? 1 : 0;
        if (marks > 0) aims += fmt::format("{}{} {}", aims.empty() ? "" : ", ", AimName(aim), marks);
      }
      fmt::print("\n  {} ({})", road.name, aims.empty() ? "none: killed anywhere" : aims);
    }
    fmt::print("{}\n", !only || *only == "board" ? "\n  board (purchase 1)" : "");
    if (!Flag(argc, argv, "--work")) fs::remove_all(work);
    return 0;
  }
  const bool boardPlay = !only || *only == "board";
  std::optional<Aim> aimOnly;
  if (const auto given = Flag(argc, argv, "--aim")) {
    aimOnly = AimNamed(*given);
    if (!aimOnly) return fmt::print(stderr, "killtest: no aim named {}\n", *given), 2;
  }
  // What the kills go to, in turn: every aim that a road marks, a road that marks none anywhere its play changes the
  // save, and the board play both anywhere and inside its purchase.
  std::vector<Target> targets;
  for (size_t r = 0; r < roads.size(); ++r) {
    std::vector<Aim> aims;
    for (const Aim aim : kAims) {
      for (const AimMark& mark : roads[r].aims) {
        if (mark.aim == aim) {
          aims.push_back(aim);
          break;
        }
      }
    }
    if (aims.empty() && !aimOnly) targets.push_back({.road = r});
    for (const Aim aim : aims) {
      if (!aimOnly || aim == *aimOnly) targets.push_back({.road = r, .aim = aim});
    }
  }
  if (boardPlay) {
    if (!aimOnly) targets.push_back({.road = roads.size()});
    if (!aimOnly || *aimOnly == Aim::kPurchase) targets.push_back({.road = roads.size(), .aim = Aim::kPurchase});
  }
  if (targets.empty()) {
    return fmt::print(stderr, "killtest: no scenario named {} with that aim\n", only.value_or("")), 2;
  }

  RoadKills roadKills(program, work, Flag(argc, argv, "--cache").value_or((work / "restarts").string()));
  Report report;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < kills; ++i) {
    const uint64_t runSeed = seed + static_cast<uint64_t>(i);
    const Target& target = targets[runSeed % targets.size()];
    const size_t turn = static_cast<size_t>(runSeed / targets.size());
    const bool onBoard = target.road == roads.size();
    const std::string name = onBoard ? "board play" : roads[target.road].name;
    const fs::path home = work / fmt::format("kill-{}", runSeed);
    try {
      const Outcome outcome = onBoard ? KillBoardPlay(program, home, runSeed, target.aim.has_value())
                                      : roadKills.Kill(roads[target.road], runSeed, target.aim, turn);
      report.Add(name, outcome);
      if (verbose) {
        fmt::print("seed {}: {}{}: ok after {} commands, cut '{}'{}{}{}{}\n", runSeed, name,
                   target.aim ? fmt::format(" ({})", AimName(*target.aim)) : "", outcome.commands.size(), outcome.cut,
                   outcome.inPurchase ? " in the purchase" : "", outcome.paid ? ", paid" : "",
                   outcome.changedStretch ? ", in a stretch that changed the save" : "",
                   outcome.side == Side::kBefore  ? ", left as before it"
                   : outcome.side == Side::kAfter ? ", left as after it"
                                                  : "");
      }
      if (!keep) fs::remove_all(home);
    } catch (const std::exception& error) {
      report.Fault(name, target.aim);
      fmt::print("seed {}: {}{}: FAULT: {} (folder {})\n", runSeed, name,
                 target.aim ? fmt::format(" ({})", AimName(*target.aim)) : "", error.what(), work.string());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::map<std::string, std::vector<Aim>> marked;
  for (const Target& target : targets) {
    if (target.aim) marked[target.road == roads.size() ? "board play" : roads[target.road].name].push_back(*target.aim);
  }
  report.Print(kills, seed, seconds, marked);
  const int faults = report.Faults();
  if (!Has(argc, argv, "--work") && !keep && faults == 0) fs::remove_all(work);
  return faults == 0 ? 0 : 1;
}
