// The fishing event: the four kinds of fish (by position), the extra shop, and the passport's steps and goods.
#pragma once

#include <cstdint>
#include <string>

#include "config_tables/event_records.h"
#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {
namespace Fish {

using ShopItem = EventShopItem;
using PassportShopItem = cfg::PassportShopItem;
using PassportItem = PassportStepItem;

/// One kind of fish: its shown name, what a finished collection pays, and its weight in every cast.
struct CollectAwardItem final : RecordOf<CollectAwardItem> {
  int32_t id = 0;
  std::string key;
  RewardItems rewardlist;
  int32_t weight = 0;
  void Fields(auto& f) { f("id", id)("key", key)("rewardlist", rewardlist)("weight", weight); }
};

}  // namespace Fish

using FishShop = Table<Fish::ShopItem>;
using FishPassportShop = Table<Fish::PassportShopItem>;
using FishPassport = Table<Fish::PassportItem>;
using FishCollectAward = Table<Fish::CollectAwardItem>;

extern template class Table<Fish::CollectAwardItem>;

}  // namespace cfg
