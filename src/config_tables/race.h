// The race: its gates in race order (found by position, which their "id" equals) and the packs of its extra shop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/event_records.h"
#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {
namespace Puggsy {

struct GateItem final : RecordOf<GateItem> {
  int32_t id = 0;
  /// What a lane needs to finish the gate.
  int32_t point = 0;
  RewardItems winReward;
  RewardItems throughReward;
  /// The starting points of the other four lanes. The race shuffles this list in place at each gate's first point,
  /// the one change that any reader makes to a loaded table.
  mutable std::vector<int32_t> resetGrade;
  /// Bounds of the draw by which the other lanes gain a point.
  std::vector<float> gradeRate;
  void Fields(auto& f) {
    f("id", id)("point", point)("winReward", winReward)("throughReward", throughReward)("resetGrade", resetGrade)(
        "gradeRate", gradeRate);
  }
};

using ShopItem = EventShopItem;

}  // namespace Puggsy

using PuggsyGate = Table<Puggsy::GateItem>;
using PuggsyShop = Table<Puggsy::ShopItem>;

extern template class Table<Puggsy::GateItem>;

}  // namespace cfg
