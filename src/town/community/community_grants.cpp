// The community's gifts as rewards: 5200 + k is gift k.
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "town/community/community_gifts.h"

SHELLBAY_FEATURE(CommunityGrants,
                 {
                     .rewards = {{RewardId::kCommunityGiftsFirst, RewardId::kCommunityGiftsLast,
                                  [](int id, int count, int) { GameData::ChangeGifts(id % 100, count); }}},
                 });
