// The fishing event takes its window from the calendar in or out of it, so that it settles after its end.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "events/fishing/fish_controller.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankFishing = 700;

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  FishController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, config.per_fish);
}

}  // namespace

SHELLBAY_FEATURE(Fishing, {
                              .rank = kRankFishing,
                              .calendar = {{.code = "FishActivity_0",
                                            .inWindow = [](const features::CalendarEntry&, int64_t) {},
                                            .always = Configure}},
                              .rewards = {{RewardId::kBait, RewardId::kBait,
                                           [](int, int count, int) { FishController::AddBait(count); }}},
                          });
