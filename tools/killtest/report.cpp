/*
 * Tallies kills by scenario and aim, then prints them as two tables, followed by the aims not hit,
 * the commands refused and a line of totals. Add and Fault each count one kill, so a given kill
 * must go to just one of them. Both file it under the text that KeyOf gives, and Print, which
 * changes nothing, looks the counts up by the same text.
 */
#include "killtest/report.h"

#include <fmt/core.h>

namespace killtest {

namespace {

constexpr const char* kAnywhere = "anywhere";

std::string KeyOf(std::optional<Aim> aim) { return aim ? std::string(AimName(*aim)) : kAnywhere; }

}  // namespace

void Report::Add(const std::string& scenario, const Outcome& outcome) {
  // The first kill creates the entry, so an entry in counts means at least one kill; Print relies
  // on this for its roads column and its missed aims.
  Count& count = counts[scenario][KeyOf(outcome.aim)];
  ++count.kills;
  count.before += outcome.side == Side::kBefore ? 1 : 0;
  count.after += outcome.side == Side::kAfter ? 1 : 0;
  inPurchase += outcome.inPurchase ? 1 : 0;
  paid += outcome.paid ? 1 : 0;
  changing += outcome.changedStretch ? 1 : 0;
  for (const std::string& line : outcome.refused) refused[scenario].insert(line);
}

// A faulted kill adds to kills and faults but to neither side, and Add does the same for
// kUnchanged, so "as before" plus "as after" may be less than kills.
void Report::Fault(const std::string& scenario, std::optional<Aim> aim) {
  Count& count = counts[scenario][KeyOf(aim)];
  ++count.kills;
  ++count.faults;
  ++faults;
}

void Report::Print(int kills, uint64_t seed, double seconds,
                   const std::map<std::string, std::vector<Aim>>& marked) const {
  // Fixes the order of rows and of a line's parts: the aims as kAims lists them, then "anywhere",
  // where the map alone would sort by name.
  std::vector<std::string> keys;
  for (const Aim aim : kAims) keys.emplace_back(AimName(aim));
  keys.emplace_back(kAnywhere);

  fmt::print(
      "Kills by aim (the restart holds the save from before the cut stretch or from after it, on every leaf):\n");
  fmt::print("  {:<11} {:>5} {:>6} {:>10} {:>9} {:>6}\n", "aim", "kills", "roads", "as before", "as after", "faults");
  for (const std::string& key : keys) {
    Count total;
    int roads = 0;
    // Each scenario with a kill under this key counts once in roads, the board play included.
    for (const auto& [scenario, byAim] : counts) {
      const auto found = byAim.find(key);
      if (found == byAim.end()) continue;
      ++roads;
      total.kills += found->second.kills;
      total.before += found->second.before;
      total.after += found->second.after;
      total.faults += found->second.faults;
    }
    fmt::print("  {:<11} {:>5} {:>6} {:>10} {:>9} {:>6}\n", key, total.kills, roads, total.before, total.after,
               total.faults);
  }

  fmt::print("Kills by road:\n");
  for (const auto& [scenario, byAim] : counts) {
    std::string line;
    for (const std::string& key : keys) {
      const auto found = byAim.find(key);
      if (found == byAim.end()) continue;
      const Count& count = found->second;
      line += fmt::format("{}{} {} ({} before, {} after{})", line.empty() ? "" : "; ", key, count.kills, count.before,
                          count.after, count.faults > 0 ? fmt::format(", {} FAULT", count.faults) : "");
    }
    fmt::print("  {}: {}\n", scenario, line);
  }

  std::string missed;
  for (const auto& [scenario, aims] : marked) {
    const auto found = counts.find(scenario);
    for (const Aim aim : aims) {
      // A kill that ended in a fault is a hit too, since Fault files it under the same key.
      if (found == counts.end() || !found->second.contains(std::string(AimName(aim)))) {
        missed += fmt::format("{}{} {}", missed.empty() ? "" : ", ", scenario, AimName(aim));
      }
    }
  }
  if (missed.empty()) {
    fmt::print("Every aim that a scenario marks was hit.\n");
  } else {
    fmt::print("Aims marked but never hit (more kills reach them): {}\n", missed);
  }
  for (const auto& [scenario, lines] : refused) {
    std::string text;
    // The lines come from a set, so a command refused in many kills is named once.
    for (const std::string& line : lines) text += fmt::format("{}'{}'", text.empty() ? "" : ", ", line);
    fmt::print("{}: the game refused {} (the road has gone stale there)\n", scenario, text);
  }
  fmt::print(
      "{} kills from seed {}: {} inside a purchase of the board play, {} with the order paid, {} inside a stretch that "
      "changed the save; {} fault(s); {:.1f} s\n",
      kills, seed, inPurchase, paid, changing, faults, seconds);
}

}  // namespace killtest
