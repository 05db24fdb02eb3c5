// autoplay: plays the game headless as a person would, from a new save through the story, and prints what each level
// took; `autoplay --monkey` plays at random instead and checks the game's promises after every step.
//
//   autoplay [--days N | --hours N] [--level N] [--seed N | --seeds N...] [--at UNIX_SECOND] [--curve] [--quiet]
//            [--script] [--trace] [--shot FILE]
// With --curve a play that breaks the curve's rule (level 5 in the first sitting, no level over three times the energy
// of the one before) fails, with a FAULT line for each breach.
//   autoplay --monkey [--seeds FIRST COUNT | --seed N] [--steps N] [--save new|middle|late|all] [--trace]
//                    [--at UNIX_SECOND] [--calendar-log] [--keep-going]
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "actor.h"
#include "engine/base/text.h"
#include "monkey.h"
#include "player.h"
#include "support/harness.h"

namespace {

constexpr const char* kUsage =
    "Usage: autoplay [--days N | --hours N] [--level N] [--seed N | --seeds N...] [--at UNIX_SECOND] [--curve] "
    "[--quiet]\n"
    "                [--script] [--trace] [--shot FILE]\n"
    "       autoplay --monkey [--seed N | --seeds FIRST COUNT] [--steps N] [--save new|middle|late|all] [--trace]\n"
    "                         [--at UNIX_SECOND] [--calendar-log] [--keep-going]\n";

bool HasFlag(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == name) return true;
  }
  return false;
}

std::optional<int64_t> Number(int argc, char** argv, std::string_view name, int offset = 1) {
  for (int i = 1; i + offset < argc; ++i) {
    if (argv[i] == name) {
      const std::optional<int64_t> value = engine::ParseInt(argv[i + offset]);
      if (!value || *value < 0) throw std::invalid_argument(fmt::format("{} takes a whole number", name));
      return value;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Word(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return argv[i + 1];
  }
  return std::nullopt;
}

const char* StageName(autoplay::SaveStage stage) {
  switch (stage) {
    case autoplay::SaveStage::kNew:
      return "new";
    case autoplay::SaveStage::kMiddle:
      return "middle";
    case autoplay::SaveStage::kLate:
      return "late";
  }
  return "";
}

int Monkey(int argc, char** argv) {
  uint64_t first = Number(argc, argv, "--seed").value_or(1);
  uint64_t count = 1;
  if (const auto seeds = Number(argc, argv, "--seeds")) {
    first = static_cast<uint64_t>(*seeds);
    count = static_cast<uint64_t>(Number(argc, argv, "--seeds", 2).value_or(1));
  }
  const int steps = static_cast<int>(Number(argc, argv, "--steps").value_or(1000));
  const int64_t at = Number(argc, argv, "--at").value_or(test::kDefaultStart);
  const std::string save = Word(argc, argv, "--save").value_or("all");
  std::vector<autoplay::SaveStage> stages;
  if (save == "new" || save == "all") stages.push_back(autoplay::SaveStage::kNew);
  if (save == "middle" || save == "all") stages.push_back(autoplay::SaveStage::kMiddle);
  if (save == "late" || save == "all") stages.push_back(autoplay::SaveStage::kLate);
  if (stages.empty()) throw std::invalid_argument("--save takes new, middle, late or all");
  int failures = 0;
  int64_t total = 0;
  int restarts = 0;
  int faults = 0;
  std::set<std::string> windows;
  std::set<std::string> areas;
  std::set<std::string> entries;
  std::map<std::string, int> calendarKinds;
  struct Warning {
    std::string text;
    int count = 0;
    uint64_t seed = 0;
    int firstStep = 0;
  };
  std::map<std::string, Warning> warnings;
  // With --keep-going a broken promise ends only its round: the seed begins again from its save, on a seed of its
  // own, until its steps are spent, so that one fault does not hide the next.
  const bool keepGoing = HasFlag(argc, argv, "--keep-going");
  for (uint64_t seed = first; seed < first + count; ++seed) {
    // Each seed starts from one of the saves in turn, so that a run over several seeds meets all three.
    const autoplay::SaveStage stage = stages[(seed - first) % stages.size()];
    int left = steps;
    for (uint64_t round = 0; left > 0; ++round) {
      const uint64_t played = round == 0 ? seed : seed * 1000 + round;
      const auto began = std::chrono::steady_clock::now();
      test::Harness harness(test::Harness::Options{.seed = played, .at = at, .rollingCalendar = true});
      autoplay::Actor actor(harness);
      actor.Trace(HasFlag(argc, argv, "--trace"));
      const autoplay::MonkeyResult result = autoplay::RunMonkey(actor, {.seed = played, .steps = left, .stage = stage});
      total += result.steps;
      // A round that broke before its first step cannot start its save: the rounds after it would break alike.
      left = keepGoing && !result.fault.empty() && result.steps > 0 ? left - result.steps : 0;
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      int calendarFaults = 0;
      for (const auto& [kind, count] : result.calendarFaults) calendarFaults += count;
      fmt::print(
          "seed {} from a {} save: {} steps, {} restarts, {} backend faults, {} calendar faults, {} windows, {} "
          "feature "
          "entries, {:.0f} s: {}\n",
          played, StageName(stage), result.steps, result.restarts, result.faults, calendarFaults, result.windows.size(),
          result.entries.size(), seconds, result.fault.empty() ? "every promise kept" : "FAILED");
      if (HasFlag(argc, argv, "--calendar-log")) {
        for (const std::string& line : result.calendarLog) fmt::print("  calendar, {}\n", line);
      }
      for (const auto& [kind, count] : result.calendarFaults) calendarKinds[kind] += count;
      entries.insert(result.entries.begin(), result.entries.end());
      windows.insert(result.windows.begin(), result.windows.end());
      areas.insert(result.areas.begin(), result.areas.end());
      for (const auto& [kind, warning] : result.warnings) {
        Warning& met = warnings[kind];
        if (met.count == 0) met = {warning.text, 0, played, warning.firstStep};
        met.count += warning.count;
      }
      restarts += result.restarts;
      faults += result.faults;
      std::fflush(stdout);
      if (!result.fault.empty()) {
        ++failures;
        // The script ends with playtest's own check of the same promises, which answers with the broken one.
        fmt::print("  {}\n  Repeat it with: playtest --seed {} --at {} < this script\n{}check\n", result.fault, played,
                   at, actor.Script());
        std::fflush(stdout);
      }
    }
  }
  fmt::print("{} steps over {} seeds, {} restarts, {} backend faults, {} failed\n", total, count, restarts, faults,
             failures);
  fmt::print("areas met: {}\n{} windows met: {}\n", fmt::join(areas, ", "), windows.size(), fmt::join(windows, ", "));
  const std::vector<std::string> never = autoplay::WindowsNeverMet(windows);
  fmt::print("{} registered windows never met: {}\n", never.size(), fmt::join(never, ", "));
  fmt::print("{} feature entries and widgets tapped: {}\n", entries.size(), fmt::join(entries, ", "));
  fmt::print("calendar faults: {}\n", fmt::join(calendarKinds, ", "));
  fmt::print("{} kinds of warning met (they fail nothing; the backend's faults bring most):\n", warnings.size());
  for (const auto& [kind, met] : warnings) {
    fmt::print("  {} x {} (first after step {} of seed {})\n", met.count, met.text, met.firstStep, met.seed);
  }
  return failures ? 1 : 0;
}

/// The numbers after `name`, up to the next flag.
std::vector<uint64_t> Numbers(int argc, char** argv, std::string_view name) {
  std::vector<uint64_t> numbers;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != name) continue;
    for (int j = i + 1; j < argc && !std::string_view(argv[j]).starts_with("--"); ++j) {
      const std::optional<int64_t> value = engine::ParseInt(argv[j]);
      if (!value || *value < 0) throw std::invalid_argument(fmt::format("{} takes whole numbers", name));
      numbers.push_back(static_cast<uint64_t>(*value));
    }
  }
  return numbers;
}

/// One play from a new save; whether it went through with every feature met settled once.
bool PlayOne(int argc, char** argv, uint64_t seed) {
  const double hours = static_cast<double>(Number(argc, argv, "--hours").value_or(0));
  const autoplay::PlayOptions options{
      .days = hours > 0 ? hours / 24 : static_cast<double>(Number(argc, argv, "--days").value_or(0)),
      .level = static_cast<int>(Number(argc, argv, "--level").value_or(0)),
      .progress = !HasFlag(argc, argv, "--quiet"),
      .shot = Word(argc, argv, "--shot").value_or("")};
  test::Harness harness(test::Harness::Options{
      .seed = seed, .at = Number(argc, argv, "--at").value_or(test::kDefaultStart), .rollingCalendar = true});
  autoplay::Actor actor(harness);
  actor.Trace(HasFlag(argc, argv, "--trace"));
  autoplay::PlayResult result;
  try {
    result = autoplay::Play(actor, options);
  } catch (const std::exception& error) {
    result.stop = error.what();
    result.stuck = true;
  }
  fmt::print("\nseed {}:\n", seed);
  autoplay::PrintTable(result);
  autoplay::PrintFeatures(result);
  // With --curve the curve's rule fails the play too.
  std::vector<std::string> curve;
  if (HasFlag(argc, argv, "--curve")) curve = autoplay::CurveFaults(result);
  for (const std::string& fault : curve) fmt::print("FAULT: {}\n", fault);
  if (result.stuck) {
    fmt::print("The player could not go on. Repeat it with playtest:\n{}\n", actor.Script());
  } else if (HasFlag(argc, argv, "--script")) {
    fmt::print("The playtest script of the play:\n{}\n", actor.Script());
  }
  std::fflush(stdout);
  return !result.stuck && result.featureFaults.empty() && curve.empty();
}

int Play(int argc, char** argv) {
  std::vector<uint64_t> seeds = Numbers(argc, argv, "--seeds");
  if (seeds.empty()) seeds.push_back(static_cast<uint64_t>(Number(argc, argv, "--seed").value_or(1)));
  int failed = 0;
  for (const uint64_t seed : seeds) failed += PlayOne(argc, argv, seed) ? 0 : 1;
  if (seeds.size() > 1) fmt::print("{} seeds played, {} failed\n", seeds.size(), failed);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (HasFlag(argc, argv, "--help")) {
      fmt::print("{}", kUsage);
      return 0;
    }
    return HasFlag(argc, argv, "--monkey") ? Monkey(argc, argv) : Play(argc, argv);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "autoplay: {}\n{}", error.what(), kUsage);
    return 2;
  }
}
