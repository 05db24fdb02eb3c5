// bench: measures the game on a late save beside its floor in the same run (a bare Qt Quick window, bench_floor, and
// a bare SQLite commit of the same documents), and prints each figure, its floor, their ratio and its goal.
//
//   build/bin/bench            the table
//   build/bin/bench --check    the same; exits 1 when a goal is missed
//
// Every game figure is taken in a process of its own (`bench --part NAME --home DIR`), on its own copy of the save.
#include <fmt/core.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bare_commit.h"
#include "engine/json/json.h"
#include "measure.h"
#include "parts.h"

namespace {

namespace fs = std::filesystem;

// A part still running when the run's minute and a half is nearly over is ended, and counts as failed.
constexpr double kMostSeconds = 88;
constexpr int kStarts = 3;
constexpr int kFloorFrames = 300;
constexpr int kBareCommits = 300;
// The game's window takes nine tenths of the screen's height, in the shape of its design size of 750 x 1500.
constexpr int kScreenWidth = 834;
constexpr int kScreenHeight = 1667;

struct Row {
  std::string figure;
  std::optional<double> measured;
  std::optional<double> floor;
  double goal = 0;      ///< The largest ratio that passes.
  bool strict = false;  ///< The ratio must stay below the goal.
  std::string unit;
  std::string note;
};

struct Bench {
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
  fs::path self;
  fs::path floorProgram;
  fs::path root;
  int failures = 0;

  /// A part's one line of JSON; a null handle when it failed.
  /// The seconds left of the whole run's time, at least one.
  int SecondsLeft() const {
    return std::max(1, static_cast<int>(kMostSeconds - bench::MillisecondsSince(began) / 1000));
  }

  Json Part(const std::string& name, const fs::path& home) {
    const bench::ChildOutput child =
        bench::RunChild({self.string(), "--part", name, "--home", home.string()}, SecondsLeft());
    const Json answer = Json::TryParse(child.out);
    fmt::print(stderr, "bench: {} took {:.1f} s\n", name, (bench::MonotonicNanoseconds() - child.spawnedAt) / 1e9);
    if (child.exitCode != 0 || !answer.IsObject()) {
      fmt::print(stderr, "bench: the part {} failed (exit {})\n", name, child.exitCode);
      ++failures;
      return Json();
    }
    return answer;
  }

  fs::path CopyOf(const fs::path& home, const std::string& name) {
    const fs::path copy = root / name;
    fs::copy(home, copy, fs::copy_options::recursive);
    fs::remove(copy / "save.db.lock");
    return copy;
  }
};

std::vector<double> Doubles(const Json& list) {
  std::vector<double> values;
  for (int i = 0; i < list.Size(); ++i) values.push_back(list[i].Double());
  return values;
}

double Median(const std::vector<double>& values) { return bench::Percentile(values, 0.5); }

/// How a part's frames divide between the game's own work and the drawing.
std::string FrameShares(const Json& part) {
  const std::vector<double> frames = Doubles(part["frames"]);
  const std::vector<double> work = Doubles(part["work"]);
  if (frames.size() != work.size() || frames.empty()) return "";
  std::vector<double> drawing;
  for (size_t i = 0; i < frames.size(); ++i) drawing.push_back(frames[i] - work[i]);
  return fmt::format("; own work p50 {:.2f} p99 {:.2f} ms, drawing p50 {:.2f} p99 {:.2f} ms", Median(work),
                     bench::Percentile(work, 0.99), Median(drawing), bench::Percentile(drawing, 0.99));
}

/// The windows whose first opening took longer than `most`, slowest first, each with the share of its drawing.
std::string WindowsOverGoal(const Json& windows, double most) {
  std::vector<std::pair<double, std::string>> over;
  for (const char* kind : {"opened", "readied"}) {
    for (const auto& [name, took] : windows[kind].Members()) {
      if (took.Double() > most) over.emplace_back(took.Double(), name);
    }
  }
  if (over.empty()) return "";
  std::sort(over.rbegin(), over.rend());
  std::string note = fmt::format("\n    {} over the goal (ms, of which drawing):", over.size());
  for (const auto& [took, name] : over) {
    note += fmt::format(" {} {:.0f} ({:.0f})", name, took, windows["drawing"][name].Double());
  }
  return note;
}

/// Where a part's resident set lies, in MB: private pages (the heap above all) and the pages of files, and the
/// pictures' caches' share of the heap.
std::string WhereBytesGo(const Json& memory) {
  const auto mb = [&](const char* field) { return memory[field].Double() / 1024; };
  return fmt::format(
      "{:.1f} MB: heap and private {:.1f}, files and libraries {:.1f}; pictures shown {:.1f}, "
      "kept idle {:.1f}, emoji glyphs {:.1f}",
      mb("rss"), mb("anon"), mb("file"), mb("picturesShown"), mb("picturesIdle"), mb("glyphs"));
}

std::string Shown(const std::optional<double>& value, const std::string& unit) {
  if (!value) return "-";
  if (unit == "MB") return fmt::format("{:.1f} MB", *value);
  if (unit == "s") return fmt::format("{:.3f} s", *value);
  return fmt::format("{:.3f} ms", *value);
}

/// Prints the table; true when every goal was met.
bool PrintTable(const std::vector<Row>& rows) {
  bool all = true;
  fmt::print("\n{:<62} {:>14} {:>14} {:>8} {:>8}  {}\n", "figure (late save)", "measured", "floor", "ratio", "goal",
             "result");
  for (const Row& row : rows) {
    std::optional<double> ratio;
    if (row.measured && row.floor && *row.floor > 0) ratio = *row.measured / *row.floor;
    const bool pass = ratio && (row.strict ? *ratio < row.goal : *ratio <= row.goal);
    all = all && pass;
    fmt::print("{:<62} {:>14} {:>14} {:>8} {:>8}  {}\n", row.figure, Shown(row.measured, row.unit),
               Shown(row.floor, row.unit), ratio ? fmt::format("{:.2f}", *ratio) : "-",
               fmt::format("{}{:g}", row.strict ? "<" : "<=", row.goal), pass ? "pass" : "MISS");
    if (!row.note.empty()) fmt::print("    {}\n", row.note);
  }
  return all;
}

int Main(bool check) {
  Bench b;
  const auto began = b.began;
  b.self = fs::read_symlink("/proc/self/exe");
  b.floorProgram = b.self.parent_path() / "bench_floor";
  std::string pattern = (fs::temp_directory_path() / "shellbay-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    fmt::print(stderr, "bench: cannot make a temporary folder\n");
    return 2;
  }
  b.root = pattern;
  // Every process draws with the software renderer off screen, as the floor does.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_QUICK_BACKEND", "software", 1);
  setenv("XDG_RUNTIME_DIR", b.root.c_str(), 1);

  // A start shows its window on a screen whose height the game's window takes at the floor's size, so that both
  // first frames draw as many pixels.
  const fs::path screen = b.root / "screen.json";
  std::ofstream(screen) << fmt::format(
      R"({{"screens": [{{"name": "bench", "x": 0, "y": 0, "width": {}, "height": {}}}]}})", kScreenWidth,
      kScreenHeight);
  const std::string startPlatform = "offscreen:configfile=" + screen.string();

  // ---- The floor ----
  std::vector<double> floorStarts;
  setenv("QT_QPA_PLATFORM", startPlatform.c_str(), 1);
  for (int i = 0; i < kStarts; ++i) {
    const bench::ChildOutput child = bench::RunChild({b.floorProgram.string(), "start"}, b.SecondsLeft());
    if (child.exitCode == 0) floorStarts.push_back((std::stod(child.out) - child.spawnedAt) / 1e6);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const bench::ChildOutput floorRun =
      bench::RunChild({b.floorProgram.string(), "frames", std::to_string(kFloorFrames)}, b.SecondsLeft());
  const Json floorFrames = Json::TryParse(floorRun.out);
  std::optional<double> bareFrame;
  std::optional<double> bareMemory;
  std::optional<double> bareStart;
  if (floorRun.exitCode == 0 && floorFrames.IsObject()) {
    bareFrame = Median(Doubles(floorFrames["frames"]));
    bareMemory = floorFrames["rss"].Double() / 1024;
  } else {
    ++b.failures;
  }
  if (!floorStarts.empty()) bareStart = Median(floorStarts) / 1000;
  fmt::print(stderr, "bench: floor measured ({:.1f} s)\n", bench::MillisecondsSince(began) / 1000);

  // ---- The late save, and a commit of its documents without the game ----
  const fs::path late = b.root / "late";
  const Json prepared = b.Part("prepare", late);
  std::optional<double> bareCommit;
  const std::vector<std::string> documents = bench::ReadDocuments((late / "save.db").string());
  if (documents.size() == 2) {
    const std::vector<double> commits = bench::TimeBareCommits((b.root / "bare.db").string(), documents, kBareCommits);
    if (!commits.empty()) bareCommit = Median(commits);
  }
  if (!bareCommit) ++b.failures;

  // ---- The game ----
  std::vector<double> starts;
  setenv("QT_QPA_PLATFORM", startPlatform.c_str(), 1);
  // A sitting in the starts' own window first, as a player's last one was: what a start draws ahead is noted at the
  // window's scale, which the late save's sitting in the harness does not share.
  if (bench::RunChild({b.self.string(), "--part", "sitting", "--home", late.string()}, b.SecondsLeft()).exitCode != 0) {
    ++b.failures;
  }
  for (int i = 0; i < kStarts; ++i) {
    const fs::path home = b.CopyOf(late, "start" + std::to_string(i));
    const bench::ChildOutput child =
        bench::RunChild({b.self.string(), "--part", "start", "--home", home.string()}, b.SecondsLeft());
    if (child.exitCode == 0) starts.push_back((std::stod(child.out) - child.spawnedAt) / 1e9);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (starts.empty()) ++b.failures;
  fmt::print(stderr, "bench: starts measured ({:.1f} s)\n", bench::MillisecondsSince(began) / 1000);

  const Json board = b.Part("board", b.CopyOf(late, "board"));
  const Json tapsLate = b.Part("taps-late", b.CopyOf(late, "taps-late"));
  const Json tapsNew = b.Part("taps-new", b.root / "taps-new");
  fmt::print(stderr, "bench: board measured ({:.1f} s)\n", bench::MillisecondsSince(began) / 1000);
  const Json town = b.Part("town", b.CopyOf(late, "town"));
  const Json windows = b.Part("windows", b.CopyOf(late, "windows"));
  const Json hours = b.Part("hours", b.CopyOf(late, "hours"));

  // ---- The table ----
  std::vector<Row> rows;
  const auto p99 = [](const Json& part, const char* what) -> std::optional<double> {
    if (!part.IsObject() || part[what].Empty()) return std::nullopt;
    return bench::Percentile(Doubles(part[what]), 0.99);
  };
  rows.push_back(
      {.figure = "process start to the first frame of the main screen",
       .measured = starts.empty() ? std::nullopt : std::optional<double>(Median(starts)),
       .floor = bareStart,
       .goal = 4,
       .unit = "s",
       .note = fmt::format("median of {} starts each, in windows of 750 x 1500; the game's first frame shows "
                           "the town's first view, the floor's the bare window",
                           kStarts)});
  rows.push_back({.figure = "frame on a full board during merges and flights, p99",
                  .measured = p99(board, "frames"),
                  .floor = bareFrame,
                  .goal = 2,
                  .note = board.IsObject() ? fmt::format("{} frames, {} merges{}; floor: the bare frame's median of {}",
                                                         board["frames"].Size(), board["merges"].Int(),
                                                         FrameShares(board), kFloorFrames)
                                           : ""});
  rows.push_back({.figure = "frame while the whole town pans and zooms, p99",
                  .measured = p99(town, "frames"),
                  .floor = bareFrame,
                  .goal = 2.5,
                  .note = town.IsObject() ? fmt::format("{} frames{}", town["frames"].Size(), FrameShares(town)) : ""});
  rows.push_back({.figure = "producer tap, input to committed save, p99",
                  .measured = p99(tapsLate, "taps"),
                  .floor = bareCommit,
                  .goal = 10,
                  .note = tapsLate.IsObject() ? fmt::format("{} taps; floor: the median of {} bare commits",
                                                            tapsLate["taps"].Size(), kBareCommits)
                                              : ""});
  rows.push_back({.figure = "producer tap, late save against a new save, p99",
                  .measured = p99(tapsLate, "taps"),
                  .floor = p99(tapsNew, "taps"),
                  .goal = 2,
                  .note = tapsNew.IsObject() ? fmt::format("{} taps on the new save", tapsNew["taps"].Size()) : ""});
  std::optional<double> slowest;
  std::string slowestName;
  if (windows.IsObject()) {
    // A window first opened once its sample readied the save is a first opening too.
    for (const char* kind : {"opened", "readied"}) {
      for (const auto& [name, took] : windows[kind].Members()) {
        if (!slowest || took.Double() > *slowest) {
          slowest = took.Double();
          slowestName = name;
        }
      }
    }
  }
  std::string windowNote;
  if (windows.IsObject()) {
    windowNote = fmt::format("{} ({} windows opened", slowestName, windows["opened"].Size());
    for (const auto& [name, took] : windows["readied"].Members()) {
      windowNote += fmt::format("; {} first opened once its sample readied the save, {:.1f} ms", name, took.Double());
    }
    if (!windows["missing"].Empty()) windowNote += fmt::format("; not shown: {}", windows["missing"].Dump());
    windowNote += "); floor: 10 bare frames";
    if (bareFrame) windowNote += WindowsOverGoal(windows, 10 * *bareFrame);
  }
  rows.push_back({.figure = "first opening of the slowest window",
                  .measured = slowest,
                  .floor = bareFrame ? std::optional<double>(*bareFrame) : std::nullopt,
                  .goal = 10,
                  .note = windowNote});
  rows.push_back(
      {.figure = "memory after every window has been opened",
       .measured = windows.IsObject() ? std::optional<double>(windows["memory"]["rss"].Double() / 1024) : std::nullopt,
       .floor = bareMemory,
       .goal = 4,
       .unit = "MB",
       .note = windows.IsObject() ? fmt::format("resident set (VmRSS) of each process; {}\n    the main screen "
                                                "before any window: {}",
                                                WhereBytesGo(windows["memory"]), WhereBytesGo(windows["before"]))
                                  : ""});
  std::optional<double> firstHour;
  std::optional<double> lastHour;
  if (hours.IsObject() && hours["hours"].Size() >= 2) {
    firstHour = hours["hours"][0]["rss"].Double() / 1024;
    lastHour = hours["hours"][hours["hours"].Size() - 1]["rss"].Double() / 1024;
  }
  rows.push_back({.figure = "memory from the first to the eighth game hour of play",
                  .measured = lastHour,
                  .floor = firstHour,
                  .goal = 1.05,
                  .strict = true,
                  .unit = "MB",
                  .note = "floor: the same process after its first hour; it must grow under 5 %"});

  if (prepared.IsObject()) {
    fmt::print("\nthe late save: level {}, day {}; the board widgets of the events running: {}\n",
               prepared["level"].Int(), prepared["day"].Int(), prepared["running"].Dump());
  }
  const bool met = PrintTable(rows);
  fmt::print("\n{}, {} part(s) failed, in {:.1f} s\n", met ? "every goal met" : "a goal missed", b.failures,
             bench::MillisecondsSince(began) / 1000);
  std::error_code ignored;
  fs::remove_all(b.root, ignored);
  if (!check) return 0;
  return met && b.failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "--part" && arguments[2] == "--home") {
    return bench::RunPart(arguments[1], arguments[3]);
  }
  if (arguments.empty()) return Main(false);
  if (arguments.size() == 1 && arguments[0] == "--check") return Main(true);
  fmt::print(stderr, "Usage: bench [--check]\n");
  return arguments.size() == 1 && arguments[0] == "--help" ? 0 : 2;
}
