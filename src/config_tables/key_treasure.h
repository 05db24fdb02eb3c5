// The key-and-treasure event: its gates with their chests (the gate with "id" 0 sets how many chests every gate has)
// and the gift shop, whose first rows, up to the first negative "useMoney", are the recharge levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/event_records.h"
#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {

struct SlatFish_GateItem final : RecordOf<SlatFish_GateItem> {
  int32_t id = 0;
  /// One list per chest; the fourth is the grand prize that completes the gate.
  std::vector<RewardList> normalReward;
  /// A gold gate rather than a silver one.
  bool specialTip = false;
  /// Production points that make one key here.
  int32_t pointNum = 0;
  void Fields(auto& f) { f("id", id)("normalReward", normalReward)("specialTip", specialTip)("pointNum", pointNum); }
};

using SlatFish_Gate = Table<SlatFish_GateItem>;
using SlatFish_GiftShopItem = GiftShopItem;
using SlatFish_GiftShop = Table<SlatFish_GiftShopItem>;

extern template class Table<SlatFish_GateItem>;

}  // namespace cfg
