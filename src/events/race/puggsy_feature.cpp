// The race takes its window from the calendar while it is announced or running, and loads only while it is open:
// it has nothing to settle after its end.
#include "core/config/game_config.h"
#include "events/framework/timed_event_feature.h"
#include "events/race/puggsy_controller.h"
#include "events/race/puggsy_widget.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankRace = 600;

SHELLBAY_TIMED_EVENT(Race, PuggsyController,
                     {.rank = kRankRace,
                      .code = "StarTrek_1",
                      .dropRate = 100,
                      .loadWhileOpen = true,
                      .entries = {.page = race::kStandingsPage,
                                  .button = race::kButton,
                                  .widget = race::kWidget,
                                  .icon = "Hud/race",
                                  .findWidget = [] { return race::Widget(); },
                                  .tap = [] { PuggsyController::Instance().CheckPanelOpen(); }}});
