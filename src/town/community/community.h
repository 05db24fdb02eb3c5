// The community: the residents whom the player befriends with gifts, their favour levels and what each level pays,
// and the energy gift of the day. Its state is the player document's "Community"; its residents are the table
// "Community".
#pragma once

#include <string>

#include "engine/json/json.h"

namespace community {

inline constexpr int kGiftFirst = 5200;
inline constexpr int kHabbyBonus = 2;

/// The residents, in display order.
Json Table();

/// Favour points that one gift of kind `kind` is worth to resident `resident`: its catalogue price, and 2 more when it
/// is the resident's favourite.
int GiftValue(int resident, int kind);
/// Whether resident `resident` has joined the community: the player's level and resident 0's favour reach its
/// conditions; a resident with no conditions is not available yet.
bool IsUnlocked(int resident);
/// The resident who holds today's energy gift: the highest favour level, the lowest number among equals.
int EnergyGiftResident(const Json& progress);
/// Records a community renovation "r_l" (resident and level counted from 1) once.
void AddRenovate(int resident, int level);

/// The resident and favour level whose story reward plays now; the plot's build reads them.
struct PlayedReward {
  int index = 0;
  int level = 0;
};
PlayedReward& Played();

}  // namespace community

namespace GameData {

/// Adds favour points to a resident and raises it by one level at most; the surplus waits for the next level.
void GetCommunityPoint(int index, int value);
/// Marks the reward of favour level `level` of resident `index` as collected.
void ReceiveCommunityReward(int index, int level);

}  // namespace GameData
