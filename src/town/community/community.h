// The community: the residents whom the player befriends with gifts, their favour levels and what each level pays,
// and the energy gift of the day. Its state is the player document's "Community"; its residents are the table
// "Community".
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/json/json.h"

namespace community {

inline constexpr int kGiftFirst = 5200;
inline constexpr int kHabbyBonus = 2;
/// The shop's first slot is free, its second costs this many coins, the others their piece's gem price.
inline constexpr int kCoinSlotPrice = 60;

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

// ---- Levels and their rewards ----

/// A level's reward is a scene ("title", "plot") rather than a piece ("id", "count").
bool IsStoryReward(const Json& reward);
/// Whether a plot builds on the town map.
bool SceneBuilds(const Json& plot);
/// Favour level `level` (from 0) of resident `resident` is reached once the resident's level is above it.
bool LevelReached(int resident, int level);
bool LevelReceived(int resident, int level);
/// Collects the piece of a reached level, once. False when it is no piece, not reached or already collected.
bool CollectLevelReward(int resident, int level);
/// Plays the scene of a reached level (as often as the player likes), recording its renovation once. False when it is
/// no scene or not reached.
bool PlayLevelScene(int resident, int level);

// ---- Gifts ----

/// Gives one gift of kind `kind`: the resident's favour rises, a level at most, and the gift is spent. False, with
/// nothing changed, when none of that kind is held.
bool GiveGift(int resident, int kind);
/// What all the gifts held are worth at their catalogue prices, without favourites.
int GiftsWorth();

// ---- The energy gift of the day ----

/// Today's energy gift waits with its resident.
bool EnergyGiftWaiting();
/// Collects it, once; false when there is none to collect.
bool CollectEnergyGift();

// ---- The gift shop ----

enum class Currency { kFree, kCoin, kGem };
Currency SlotCurrency(int slot);
/// What one piece of slot `slot` costs in its currency.
int SlotPrice(int slot);
/// Buys one piece of slot `slot`: free, for coins (a tip at `tipAt` when short) or for gems (the shop is offered when
/// short). False, with the shop unchanged, when it is sold out or cannot be paid.
bool BuyGoods(int slot, Vec2 tipAt);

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
