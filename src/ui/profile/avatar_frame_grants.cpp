// Avatar frames as rewards: 6800 + k unlocks the frame "activity_k".
#include <fmt/core.h>

#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "ui/profile/personl_controller.h"

// Hooks a range of reward ids to a handler that marks the matching avatar frame as owned through
// the profile's controller.
SHELLBAY_FEATURE(AvatarFrameGrants,
                 {
                     .rewards = {{RewardId::kAvatarFramesFirst, RewardId::kAvatarFramesLast,
                                  [](int id, int, int) {
                                    // Only the last two digits count: 6812 % 100 is 12, which
                                    // unlocks "activity_12".
                                    PersonlController::UnlockAvatarBorder(fmt::format("activity_{}", id % 100));
                                  }}},
                 });
