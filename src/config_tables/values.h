// Values that many tables hold inside their rows: a real-money goods item and a wrapped list of rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/rewards.h"
#include "config_tables/schema.h"

namespace cfg {

/// A reward list as the tables hold it.
using RewardItems = std::vector<NetApis::Reward>;

/// One real-money goods item: the product id that a purchase starts with, and its price in yuan.
struct GoodConfig final : RecordOf<GoodConfig> {
  int32_t id = 0;
  int32_t price = 0;
  std::string des;
  void Fields(auto& f) { f("id", id)("price", price)("des", des); }
};

/// A list of rewards wrapped in an object, so that lists of them can be written.
struct RewardList final : RecordOf<RewardList> {
  RewardItems rewardItems;
  void Fields(auto& f) { f("rewardItems", rewardItems); }
};

}  // namespace cfg
