// The fishing event: the four kinds of fish (by position), the extra shop, and the passport's steps and goods.
#pragma once

#include <cstdint>
#include <string>

#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {
namespace Fish {

struct ShopItem final : RecordOf<ShopItem> {
  int32_t id = 0;
  std::string key;
  RewardItems rewardlist;
  GoodConfig goodConfig;
  /// How often the pack can be bought; 0 or less is no limit.
  int32_t limitTime = 0;
  void Fields(auto& f) {
    f("id", id)("key", key)("rewardlist", rewardlist)("goodConfig", goodConfig)("limitTime", limitTime);
  }
};

struct PassportShopItem final : RecordOf<PassportShopItem> {
  int32_t id = 0;
  std::string key;
  RewardItems rewardlist;
  GoodConfig goodConfig;
  void Fields(auto& f) { f("id", id)("key", key)("rewardlist", rewardlist)("goodConfig", goodConfig); }
};

struct PassportItem final : RecordOf<PassportItem> {
  int32_t id = 0;
  std::string key;
  RewardItems rewardlist1;
  RewardItems rewardlist2;
  RewardItems rewardlist3;
  int32_t point = 0;
  void Fields(auto& f) {
    f("id", id)("key", key)("rewardlist1", rewardlist1)("rewardlist2", rewardlist2)("rewardlist3", rewardlist3)("point",
                                                                                                                point);
  }
};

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

extern template class Table<Fish::ShopItem>;
extern template class Table<Fish::PassportShopItem>;
extern template class Table<Fish::PassportItem>;
extern template class Table<Fish::CollectAwardItem>;

}  // namespace cfg
