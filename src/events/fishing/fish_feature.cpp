// The fishing event takes its window from the calendar in or out of it, so that it settles after its end, and loads
// from its notice day to after its end. Bait granted as a reward goes to its save; the board reaches it through its
// hooks (fishing_drops.cpp).
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_entries.h"
#include "events/framework/timed_event_feature.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankFishing = 700;

SHELLBAY_TIMED_EVENT(Fishing, FishController,
                     {
                         .rank = kRankFishing,
                         .code = fishing::kCalendarCode,
                         .dropRate = 7,
                         .configureAlways = true,
                         .entries = fishing::Entries(),
                         .extend =
                             [](features::Feature& feature) {
                               feature.rewards = {{RewardId::kBait, RewardId::kBait, [](int, int count, int) {
                                                     FishController::Instance().AddBait(count);
                                                   }}};
                             },
                     });
