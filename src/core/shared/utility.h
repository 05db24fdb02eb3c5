// Shared helpers without state: weighted random picks, reward lists added up, a bounded coin-change search, and a few
// small extensions.
#pragma once

#include <optional>
#include <vector>

#include "core/shared/net_apis.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"

namespace Utility {

/// Index i with a chance that grows with weight i: a draw r from 0 to the sum of the weights, both included, picks
/// the first index whose running sum reaches r. So index 0 has one value more than its weight (some tables rely on a
/// first entry of weight 0 coming up now and then), and no later entry of weight 0 is ever picked. -1 for an empty
/// list.
int GetWeightRandom(const std::vector<int>& weights);
/// `size` distinct indices, drawn one after another by weight; none (and an error logged) when there are fewer.
std::optional<std::vector<int>> GetWeightRandomArray(int size, const std::vector<int>& weights);
/// Each id once, in order of its first appearance, with the counts added up.
std::vector<NetApis::Reward> CombineRewardList(const std::vector<NetApis::Reward>& list);
/// How many of each coin value make up `amount`, at most limits[i] of coin i; the fewest of the first values that
/// allow a solution, in order. Trailing coins that are not needed are left off. Empty when there is no solution (and
/// for an amount of 0).
std::vector<int> CoinChange(const std::vector<int>& coins, const std::vector<int>& limits, int amount);
/// The depth-first search of `CoinChange` from coin `start`.
bool Helper(const std::vector<int>& coins, const std::vector<int>& limits, int amount, std::vector<int>& result,
            int start);

}  // namespace Utility

namespace MyExtensionMethod {

/// The value of `key`, or the value type's default when the map is null or lacks the key.
template <class Map, class Key>
typename Map::mapped_type GetValueOrNull(const Map* map, const Key& key) {
  if (!map) return {};
  const auto found = map->find(key);
  return found == map->end() ? typename Map::mapped_type{} : found->second;
}

/// Adds each entry of `reward` to the entry of `total` with the same id, or appends a copy of it.
void CountReward(const Json& total, const Json& reward);
/// Whether any element of the array, read as an integer, equals `num`.
bool ContainsInt(const Json& array, int num);
/// Ends the drawing-order lift of a control that a tutorial highlighted.
void ResetCanvasSort(const engine::Node& control);

}  // namespace MyExtensionMethod
