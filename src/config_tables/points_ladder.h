// The points ladder: its steps in file order, and the points that a merge earns in each chain.
#pragma once

#include <cstdint>

#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {

/// Step n of the ladder is the row at position n.
struct Activity_ButterFlyItem final : RecordOf<Activity_ButterFlyItem> {
  int32_t id = 0;
  int32_t level = 0;
  /// Points from the end of the previous step.
  int32_t point = 0;
  RewardItems noramlRewardList;
  /// Paid instead while the ladder's extra event runs, when not empty.
  RewardItems specialRewardList;
  void Fields(auto& f) {
    f("id", id)("level", level)("point", point)("noramlRewardList", noramlRewardList)("specialRewardList",
                                                                                      specialRewardList);
  }
};

/// A merge making piece p of this chain earns p - key + 1 points, at most 5, once p reaches `key`.
struct Activity_ButterFly_ChessPointItem final : RecordOf<Activity_ButterFly_ChessPointItem> {
  int32_t chessGroup = 0;
  int32_t key = 0;
  int32_t minLevel = 0;
  int32_t maxPoint = 0;
  void Fields(auto& f) { f("chessGroup", chessGroup)("key", key)("minLevel", minLevel)("maxPoint", maxPoint); }
};

using Activity_ButterFly = Table<Activity_ButterFlyItem>;
using Activity_ButterFly_ChessPoint =
    Table<Activity_ButterFly_ChessPointItem, &Activity_ButterFly_ChessPointItem::chessGroup>;

extern template class Table<Activity_ButterFlyItem>;
extern template class Table<Activity_ButterFly_ChessPointItem, &Activity_ButterFly_ChessPointItem::chessGroup>;

}  // namespace cfg
