// The treasure dig takes its window from the calendar while it is announced or running.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "events/dig/gewl_controller.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankDig = 500;

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  GewlController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, config.per_gewl);
}

}  // namespace

SHELLBAY_FEATURE(Dig, {
                          .rank = kRankDig,
                          .calendar = {{.code = "DigSandTwo_0",
                                        .inWindow = [](const features::CalendarEntry& entry,
                                                       int64_t) { Configure(entry); }}},
                          .rewards = {{RewardId::kPickaxe, RewardId::kPickaxe,
                                       [](int, int count, int) { GewlController::AddPickaxeCount(count); }}},
                      });
