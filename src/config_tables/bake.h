// The bake event: its pieces (a piece's id is its row's position, not its "id") and the gift packs, whose paid tiers
// come first, each followed later by the free pack of the same recharge level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/event_records.h"
#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {

struct Bake_ChessListItem final : RecordOf<Bake_ChessListItem> {
  int32_t id = 0;
  /// How the piece yields: 1 drops on a merge by chance, 2 gives its stock on taps and moves, 3 gives one per tap.
  int32_t level = 0;
  /// What it yields, in order: 0 to 99 are bake pieces, anything else a piece of the board.
  std::vector<int32_t> rewardList;
  /// For kind 1, the chance of the drop in per cent.
  int32_t probability = 0;
  void Fields(auto& f) { f("id", id)("level", level)("rewardList", rewardList)("probability", probability); }
};

using Bake_ChessList = Table<Bake_ChessListItem>;
using Bake_GiftShopItem = GiftShopItem;
using Bake_GiftShop = Table<Bake_GiftShopItem>;

extern template class Table<Bake_ChessListItem>;

}  // namespace cfg
