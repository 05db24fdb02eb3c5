// The bake event takes its window from the calendar in or out of it, so that it settles after its end; its module
// loads from its notice to after its end, and its packs join the goods catalogue at start-up.
#include "core/config/game_config.h"
#include "events/bake/bake_controller.h"
#include "events/bake/bake_widget.h"
#include "events/framework/timed_event_feature.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankBake = 800;

SHELLBAY_TIMED_EVENT(Bake, BakeController,
                     {
                         .rank = kRankBake,
                         .code = "BakeActivity_0",
                         .dropRate = 6,
                         .configureAlways = true,
                         .entries = {.page = "BakePage",
                                     .button = "btn_bake",
                                     .widget = kBakeWidget,
                                     .icon = kBakeWidgetIcon,
                                     .findWidget = events::WidgetClass<BakeCookSlider>(kBakeWidget, kBakeWidgetIcon)},
                     });
