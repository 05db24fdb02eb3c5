// The price-tier packs: one row per pack window, whose tier of contents and price follows the player's recharge and
// answers to recent offers. Only rows with "newUserKey" 1 are in use, and their saved state is kept by position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {
namespace PayGear {

struct SinglePayItem final : RecordOf<SinglePayItem> {
  int32_t id = 0;
  /// The pack's window, under which its button, countdown and goods are bound.
  std::string key;
  /// Entry t is what buying `goodConfigList` entry t grants.
  std::vector<RewardList> rewardlist;
  std::vector<GoodConfig> goodConfigList;
  /// Total recharge in yuan of each tier.
  std::vector<int32_t> gearMoney;
  /// Offers looked at, and how many of them bought, for the tier to rise.
  std::vector<int32_t> gearUpConfig;
  /// Offers looked at, and how many of them left unbought, for the tier to fall.
  std::vector<int32_t> gearDownConfig;
  int32_t maxGear = 0;
  int32_t saveGearNum = 0;
  int32_t limitTime = 0;
  /// Minutes on show.
  int32_t duration = 0;
  /// Minutes before the next offer.
  int32_t waitTime = 0;
  /// Offers a day.
  int32_t refreshTimes = 0;
  bool bLoginRefresh = false;
  int32_t checkPayDay = 0;
  std::vector<int32_t> levelTriggers;
  std::vector<std::string> discount;
  int32_t newUserKey = 0;
  /// Each purchase within a day moves the offer on to the next block of `maxGear` + 1 entries.
  bool insideGearKey = false;
  void Fields(auto& f) {
    f("id", id)("key", key)("rewardlist", rewardlist)("goodConfigList", goodConfigList)("gearMoney", gearMoney)(
        "gearUpConfig", gearUpConfig)("gearDownConfig", gearDownConfig)("maxGear", maxGear)("saveGearNum", saveGearNum)(
        "limitTime", limitTime)("duration", duration)("waitTime", waitTime)("refreshTimes", refreshTimes)(
        "bLoginRefresh", bLoginRefresh)("checkPayDay", checkPayDay)("levelTriggers", levelTriggers)(
        "discount", discount)("newUserKey", newUserKey)("insideGearKey", insideGearKey);
  }
};

}  // namespace PayGear

using PayGearSinglePay = Table<PayGear::SinglePayItem>;

extern template class Table<PayGear::SinglePayItem>;

}  // namespace cfg
