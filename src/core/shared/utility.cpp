/*
 * Draws indices by weight, totals rewards by id and searches for coin counts, keeping nothing
 * between calls. GetWeightRandomArray repeats GetWeightRandom on a shrinking copy of the weights,
 * and CoinChange starts the recursive Helper.
 */
#include "core/shared/utility.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Utility {

int GetWeightRandom(const std::vector<int>& weights) {
  if (weights.empty()) return -1;
  std::vector<int64_t> sums;
  int64_t sum = 0;
  for (const int weight : weights) sums.push_back(sum += weight);
  // The upper bound is exclusive, hence the + 1, and the cap keeps that addition within an int.
  // Weights {2, 3} give sums {2, 5}: r from 0 to 2 picks index 0, r from 3 to 5 index 1.
  const int64_t r = engine::RandomInt(0, static_cast<int>(std::min<int64_t>(sum, INT32_MAX - 1)) + 1);
  for (size_t i = 0; i < sums.size(); ++i) {
    if (sums[i] >= r) return static_cast<int>(i);
  }
  return static_cast<int>(sums.size()) - 1;
}

std::optional<std::vector<int>> GetWeightRandomArray(int size, const std::vector<int>& weights) {
  if (static_cast<int>(weights.size()) < size) {
    engine::LogError("随机size大于当前列表");
    return std::nullopt;
  }
  std::vector<int> working = weights;
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) indices.push_back(i);
  std::vector<int> result;
  for (int drawn = 0; drawn < size; ++drawn) {
    const int k = GetWeightRandom(working);
    result.push_back(indices[k]);
    // The last entry fills the gap in both lists, which must stay in step: drawing k = 0 from
    // weights {5, 1, 4} leaves {4, 1} with indices {2, 1}.
    working[k] = working.back();
    working.pop_back();
    indices[k] = indices.back();
    indices.pop_back();
  }
  return result;
}

std::vector<NetApis::Reward> CombineRewardList(const std::vector<NetApis::Reward>& list) {
  std::vector<NetApis::Reward> combined;
  std::map<int, size_t> position;
  for (const NetApis::Reward& reward : list) {
    const auto [found, added] = position.try_emplace(reward.id, combined.size());
    if (added) combined.emplace_back(reward.id, 0);
    combined[found->second].count += reward.count;
  }
  return combined;
}

bool Helper(const std::vector<int>& coins, const std::vector<int>& limits, int amount, std::vector<int>& result,
            int start) {
  if (amount == 0) return true;
  if (amount < 0 || start == static_cast<int>(coins.size())) return false;
  // Lower counts are tried first and a failed one is popped; on success the counts stay in result.
  // Coins {5, 2} with limits {1, 3} and amount 6 give {0, 3}.
  for (int count = 0; count <= limits[start]; ++count) {
    result.push_back(count);
    if (Helper(coins, limits, amount - count * coins[start], result, start + 1)) return true;
    result.pop_back();
  }
  return false;
}

std::vector<int> CoinChange(const std::vector<int>& coins, const std::vector<int>& limits, int amount) {
  std::vector<int> result;
  // Helper reads limits[start] for each coin it tries, so a shorter list of limits is turned down
  // first.
  if (limits.size() < coins.size()) return {};
  if (!Helper(coins, limits, amount, result, 0)) return {};
  return result;
}

}  // namespace Utility

namespace MyExtensionMethod {

void CountReward(const Json& total, const Json& reward) {
  for (const Json& entry : reward.Items()) {
    bool found = false;
    for (const Json& sum : total.Items()) {
      if (sum["id"].Int() == entry["id"].Int()) {
        sum.Set("count", sum["count"].Long() + entry["count"].Long());
        found = true;
        break;
      }
    }
    // The copy keeps later additions to total from changing reward.
    if (!found) total.Push(entry.Clone());
  }
}

bool ContainsInt(const Json& array, int num) {
  for (const Json& item : array.Items()) {
    if (item.Int() == num) return true;
  }
  return false;
}

void ResetCanvasSort(const engine::Node& control) {
  if (control) control.Lower();
}

}  // namespace MyExtensionMethod
