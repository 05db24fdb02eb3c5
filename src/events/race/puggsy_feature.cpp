// The race takes its window from the calendar while it is announced or running.
#include "core/config/game_config.h"
#include "core/features/feature_ranks.h"
#include "core/features/feature_registry.h"
#include "events/race/puggsy_controller.h"

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  PuggsyController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, config.per_puggsy);
}

}  // namespace

SHELLBAY_FEATURE(Race, {
                           .rank = features::kRankRace,
                           .calendar = {{.code = "StarTrek_1",
                                         .inWindow = [](const features::CalendarEntry& entry,
                                                        int64_t) { Configure(entry); }}},
                       });
