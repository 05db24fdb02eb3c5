// The decoration event among the registered features: each day may bring its points' bonus hour anew.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"

namespace {

constexpr int kRank = 200;

void RenewBonusHour() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().mainDecorActivityUnlockLevel) return;
  const Json node = player["MainDecorActivity"];
  if (!node.IsObject()) return;
  node.Set("mulStartT", 0);
  node.Set("mulEndT", 0);
}

}  // namespace

SHELLBAY_FEATURE(MainDecorActivity, {
                                        .rank = kRank,
                                        .dailyReset = RenewBonusHour,
                                    });
