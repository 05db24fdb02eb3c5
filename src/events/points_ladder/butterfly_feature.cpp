// The points ladder takes its window from the calendar in or out of it, so that it never takes the week slot, and
// loads while its window is open. Its widget is its only entry: the side bar's button is never shown.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "events/framework/event_entries.h"
#include "events/framework/timed_event_feature.h"
#include "events/points_ladder/butterfly_controller.h"
#include "events/points_ladder/butterfly_cook_slider.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankPointsLadder = 1000;

namespace {

void Configure(const features::CalendarEntry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  ButterFlyController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, events::kFullDropRate);
}

void LoadModule() {
  if (!ButterFlyController::CheckLoad()) return;
  ButterFlyController::InitSave(events::EntryHandlers({
      .page = "ButterFlyPage",
      .widget = ButterFlyCookSlider::kName,
      .icon = "Hud/butterfly",
      .findWidget = [] { return static_cast<events::BaseCookAtivitySlider*>(ButterFlyCookSlider::Get()); },
  }));
}

}  // namespace

SHELLBAY_FEATURE(PointsLadder, {
                                   .rank = kRankPointsLadder,
                                   .calendar = {{.code = "SubjectActivity_5",
                                                 .inWindow = [](const features::CalendarEntry&, int64_t) {},
                                                 .always = Configure}},
                                   .loadModule = LoadModule,
                               });
