// The monthly event among the registered features: its shop opens by itself again each day.
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"

namespace {

constexpr int kRank = 210;

void ReopenShop() {
  const Json shop = GameData::PlayerData().Ensure("Event").Ensure("shop", Json::Array());
  if (shop.Empty()) {
    shop.Push(true);
  } else {
    shop.Set(0, true);
  }
}

}  // namespace

SHELLBAY_FEATURE(MonthEvent, {
                                 .rank = kRank,
                                 .dailyReset = ReopenShop,
                             });
