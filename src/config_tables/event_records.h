// The records that the events' tables share: an event's shop of packs, its gift shop by recharge level, and its
// passport's goods and steps. An event's table of one of these kinds reads into the same record as the others'.
#pragma once

#include <cstdint>
#include <string>

#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {

/// A pack of an event's shop.
struct EventShopItem final : RecordOf<EventShopItem> {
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

/// A row of an event's gift shop: the first rows, up to the first negative `useMoney`, are the recharge levels' paid
/// tiers; the later ones are packs that a level's tier goes with (`linkId`).
struct GiftShopItem final : RecordOf<GiftShopItem> {
  int32_t id = 0;
  std::string key;
  RewardItems rewardlist;
  GoodConfig goodConfig;
  int32_t limitTime = 0;
  /// The recharge level that the row goes with.
  int32_t linkId = 0;
  /// For a tier, the total recharge in yuan from which it applies; negative after the tiers.
  int32_t useMoney = 0;
  void Fields(auto& f) {
    f("id", id)("key", key)("rewardlist", rewardlist)("goodConfig", goodConfig)("limitTime", limitTime)(
        "linkId", linkId)("useMoney", useMoney);
  }
};

/// The paid line of a passport.
struct PassportShopItem final : RecordOf<PassportShopItem> {
  int32_t id = 0;
  std::string key;
  RewardItems rewardlist;
  GoodConfig goodConfig;
  void Fields(auto& f) { f("id", id)("key", key)("rewardlist", rewardlist)("goodConfig", goodConfig); }
};

/// A step of a passport: the points that reach it and its rewards on each line.
struct PassportStepItem final : RecordOf<PassportStepItem> {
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

extern template class Table<EventShopItem>;
extern template class Table<GiftShopItem>;
extern template class Table<PassportShopItem>;
extern template class Table<PassportStepItem>;

}  // namespace cfg
