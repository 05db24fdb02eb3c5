// The key-and-treasure event takes its window from the calendar in or out of it, so that it settles after its end.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "events/framework/timed_event_feature.h"
#include "events/key_treasure/salt_fish_controller.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankKeyTreasure = 900;

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  SaltFishController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, events::kFullDropRate);
}

}  // namespace

SHELLBAY_FEATURE(KeyTreasure, {
                                  .rank = kRankKeyTreasure,
                                  .calendar = {{.code = "SlatFishActivity_0",
                                                .inWindow = [](const features::CalendarEntry&, int64_t) {},
                                                .always = Configure}},
                              });
