// What the price-tier packs keep in the player document under "PayGearSaveData": one entry per pack, by the pack's
// position among the table's rows in use, so rows keep their order from one version of the data to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "core/save/class_save.h"

struct PayGearSaveData : BaseGameSaveData {
  struct PayGearData {
    int level = 0;            ///< The tier: an index into the pack's amounts and goods rows.
    int lessTimes = 0;        ///< Offers that may still start today.
    int64_t refreshTime = 0;  ///< End of the pause after the last offer.
    int64_t hoverTime = 0;    ///< End of the running offer; 0 once it is bought.
    int64_t triggerTime = 0;  ///< The next daily reset, 04:00 local.
    /// The latest offers, oldest first: bought or not.
    std::vector<bool> pushRecord;
    int64_t checkPayTime = 0;  ///< End of the current pay-check period.
    int savePayMoney = 0;      ///< The total recharge that the pay check saw last.
    int todayLevel = 0;        ///< The day's tier of a pack that moves on with each purchase; -1 until fixed.
    int todayAddLevel = 0;     ///< That pack's purchases today.

    void Members(engine::JsonMembers& map) {
      map("level", level)("lessTimes", lessTimes)("refreshTime", refreshTime)("hoverTime", hoverTime)(
          "triggerTime", triggerTime)("pushRecord", pushRecord)("checkPayTime", checkPayTime)(
          "savePayMoney", savePayMoney)("todayLevel", todayLevel)("todayAddLevel", todayAddLevel);
    }
  };

  std::vector<PayGearData> payGearDatas;

  PayGearSaveData() : BaseGameSaveData("PayGearSaveData") {}
  void Members(engine::JsonMembers& map) override {
    BaseGameSaveData::Members(map);
    map("payGearDatas", payGearDatas);
  }
};
