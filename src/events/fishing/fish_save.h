// The fishing event's class save, stored in the player document under "FishSaveData": the bait held, the progress of
// each kind's collection, the catch log and whether the extra shop is closed. The pass record stays null: nothing in
// the event makes one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/class_save.h"
#include "core/shared/net_apis.h"

struct FishSaveData : BaseAcitivityData {
  /// One kind's collection: collections completed and not paid yet, and catches towards the next one (0 to 2).
  struct FishDrawItem {
    int achieve = 0;
    int num = 0;
    void Members(engine::JsonMembers& map) { map("achieve", achieve)("num", num); }
    bool operator==(const FishDrawItem&) const = default;
  };
  /// One catch of the log: when, and which kind.
  struct FishRecord {
    int64_t gainTime = 0;
    int id = 0;
    void Members(engine::JsonMembers& map) { map("gainTime", gainTime)("id", id); }
  };

  std::optional<NetApis::MutiPassPortData> pass;
  int bait = 0;
  /// One entry per kind, index = kind.
  std::vector<FishDrawItem> fishDrawItems;
  /// Newest first.
  std::vector<FishRecord> records;
  /// The extra shop is closed for this window: bought, or within its last two hours.
  bool buyShop = false;

  FishSaveData() : BaseAcitivityData("FishSaveData") {}

  // The event's own list of purchases is the base's "extraShopTime"; the node holds one such key.
  void Members(engine::JsonMembers& map) override {
    BaseAcitivityData::Members(map);
    map("pass", pass)("bait", bait)("fishDrawItems", fishDrawItems)("records", records)("buyShop", buyShop);
  }
};
