// The points ladder takes its window from the calendar in or out of it; it never takes the week slot.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "events/framework/timed_event_feature.h"
#include "events/points_ladder/butterfly_controller.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankPointsLadder = 1000;

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  ButterFlyController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, events::kFullDropRate);
}

}  // namespace

SHELLBAY_FEATURE(PointsLadder, {
                                   .rank = kRankPointsLadder,
                                   .calendar = {{.code = "SubjectActivity_5",
                                                 .inWindow = [](const features::CalendarEntry&, int64_t) {},
                                                 .always = Configure}},
                               });
