// The race takes its window from the calendar while it is announced or running.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "events/race/puggsy_controller.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankRace = 600;

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  PuggsyController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, config.per_puggsy);
}

}  // namespace

SHELLBAY_FEATURE(Race, {
                           .rank = kRankRace,
                           .calendar = {{.code = "StarTrek_1",
                                         .inWindow = [](const features::CalendarEntry& entry,
                                                        int64_t) { Configure(entry); }}},
                       });
