// The report of a play: the level table and the table of the features met.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rewards/reward_ids.h"
#include "player.h"

namespace autoplay {
namespace {

constexpr int kFirstSittingLevel = 5;
constexpr int kMostTimesBefore = 3;
constexpr int kLevelBeforeStoryEnd = 50;

/// What a feature paid, in a few words: the currencies by name, pieces and everything else by count.
std::string Earned(const std::map<int, int64_t>& earned) {
  int64_t pieces = 0;
  int64_t other = 0;
  std::string text;
  for (const auto& [id, count] : earned) {
    if (id == RewardId::kCoin) {
      text += fmt::format("{} coins, ", count);
    } else if (id == RewardId::kGem) {
      text += fmt::format("{} gems, ", count);
    } else if (id == RewardId::kEnergy) {
      text += fmt::format("{} energy, ", count);
    } else if (id < RewardId::kEventPointsFirst) {
      pieces += count;
    } else {
      other += count;
    }
  }
  if (pieces) text += fmt::format("{} pieces, ", pieces);
  if (other) text += fmt::format("{} other, ", other);
  return text.empty() ? "nothing" : text.substr(0, text.size() - 2);
}

}  // namespace

void PrintTable(const PlayResult& result) {
  // The ratio is a level's energy over the level before it: the curve is sound while none passes 3.
  fmt::print("\n| level | energy | orders | game day | story task | x previous |\n|---:|---:|---:|---:|---:|---:|\n");
  int energy = 0;
  int orders = 0;
  const LevelRow* previous = nullptr;
  for (const LevelRow& row : result.rows) {
    const std::string ratio = previous && previous->energy > 0
                                  ? fmt::format("{:.2f}", static_cast<double>(row.energy) / previous->energy)
                                  : "";
    fmt::print("| {} | {} | {} | {:.2f} | {} | {} |\n", row.level, row.energy, row.orders, row.days, row.task, ratio);
    energy += row.energy;
    orders += row.orders;
    previous = &row;
  }
  if (!result.rows.empty()) {
    fmt::print("| all {} | {} | {} | {:.2f} | | |\n", result.rows.size(), energy, orders, result.rows.back().days);
  }
  // The curve's rule: level 5 in the first sitting, no level over three times the one before, level 50 before the end.
  double worst = 0;
  for (size_t i = 1; i < result.rows.size(); ++i) {
    if (result.rows[i - 1].energy > 0) {
      worst = std::max(worst, static_cast<double>(result.rows[i].energy) / result.rows[i - 1].energy);
    }
  }
  const int reached = result.rows.empty() ? 1 : result.rows.back().level;
  fmt::print(
      "\nThe curve: level {} in the first sitting (5 wanted), at most {:.2f} x the level before (3 at most), "
      "level {} reached (50 wanted before the story ends)\n",
      result.firstSitting ? result.firstSitting : reached, worst, reached);
  fmt::print("The play ended: {}\n", result.stop);
}

std::vector<std::string> CurveFaults(const PlayResult& result) {
  std::vector<std::string> faults;
  const int reached = result.rows.empty() ? 1 : result.rows.back().level;
  // A play that never left the game had one sitting: all of it.
  const int first = result.firstSitting ? result.firstSitting : reached;
  if (first < kFirstSittingLevel) {
    faults.push_back(fmt::format("the curve: level {} in the first sitting, {} wanted", first, kFirstSittingLevel));
  }
  for (size_t i = 1; i < result.rows.size(); ++i) {
    const LevelRow& before = result.rows[i - 1];
    const LevelRow& row = result.rows[i];
    if (before.energy > 0 && row.energy > kMostTimesBefore * before.energy) {
      faults.push_back(fmt::format(
          "the curve: reaching level {} took {} energy, {:.2f} x the {} that reaching level {} took ({} at most)",
          row.level, row.energy, static_cast<double>(row.energy) / before.energy, before.energy, before.level,
          kMostTimesBefore));
    }
  }
  // A play that stopped before the story's end says nothing of this rule.
  if (result.storyEndLevel > 0 && result.storyEndLevel < kLevelBeforeStoryEnd) {
    faults.push_back(fmt::format("the curve: the story's last task came at level {}, {} wanted before it",
                                 result.storyEndLevel, kLevelBeforeStoryEnd));
  }
  return faults;
}

void PrintFeatures(const PlayResult& result) {
  fmt::print(
      "\n| feature | first met (game day) | pages opened | earned | editions | settled once | not settled | settled "
      "twice |\n"
      "|---|---:|---:|---|---:|---:|---:|---:|\n");
  for (const FeatureRow& row : result.features) {
    // A feature whose end pays nothing has no settlement to count: its save waits for the next edition.
    const std::string once = row.endPays ? fmt::format("{}", row.settled) : "pays nothing at its end";
    fmt::print("| {} | {:.2f} | {} | {} | {} | {} | {} | {} |\n", row.feature, row.firstDay, row.pagesOpened,
               Earned(row.earned), row.editions, once, row.unsettled, row.settledTwice);
  }
  // Each edition on a line of its feature's: when it came and went, and what it paid.
  fmt::print("\nEditions, by game day met, settled, and earned while they ran and at their settlement:\n");
  for (const FeatureRow& row : result.features) {
    if (row.editionRows.empty()) continue;
    std::string line = fmt::format("- {}:", row.feature);
    for (const FeatureRow::EditionRow& edition : row.editionRows) {
      const std::string settled = edition.settledDay < 0 ? "not settled" : fmt::format("{:.2f}", edition.settledDay);
      std::string key = edition.key.empty() ? "-" : edition.key;
      if (key.size() > 1 && key.front() == '"' && key.back() == '"') key = key.substr(1, key.size() - 2);
      line += fmt::format(" {} {:.2f}-{} ({});", key, edition.metDay, settled, Earned(edition.earned));
    }
    line.pop_back();
    fmt::print("{}\n", line);
  }
  for (const std::string& fault : result.featureFaults) fmt::print("FAULT: {}\n", fault);
  for (const std::string& block : result.blocks) fmt::print("FAULT: {}\n", block);
}

}  // namespace autoplay
