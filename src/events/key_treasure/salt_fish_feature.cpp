// The key-and-treasure event takes its window from the calendar in or out of it, so that it settles after its end,
// and loads from its notice day to after its end. The board reaches its roll on each paid production
// (key_treasure_drops.cpp).
#include "core/features/feature_registry.h"
#include "events/framework/timed_event_feature.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankKeyTreasure = 900;

SHELLBAY_TIMED_EVENT(KeyTreasure, SaltFishController,
                     {
                         .rank = kRankKeyTreasure,
                         .code = key_treasure::kCalendarCode,
                         .configureAlways = true,
                         .entries = key_treasure::Entries(),
                     });
