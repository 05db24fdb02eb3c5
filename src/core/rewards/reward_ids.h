// The ids of rewards that are no board pieces. A reward id names a piece of the catalogue (chain x 100 + level) except
// in the hundreds below, which the grant hands to the feature that owns them.
#pragma once

namespace RewardId {

// ---- Currencies and tokens ----
inline constexpr int kCoin = 3600;
inline constexpr int kGem = 3601;
inline constexpr int kEnergy = 3602;
inline constexpr int kAdCard = 3603;
inline constexpr int kStarterPack = 3604;
inline constexpr int kVipPack = 3605;
inline constexpr int kWeeklyPack = 3606;
inline constexpr int kSeasonLine0 = 3607;
inline constexpr int kBottleToken = 3608;
inline constexpr int kSeasonLine1 = 3609;
// 3610, 3612 and 3613 are the week events' own, beside their code.
/// Sold as a card pass; granting it has no effect.
inline constexpr int kCardPass = 3614;
inline constexpr int kHuntPass = 3615;
/// Keys of the chest ladder: each is worth 50 of its points.
inline constexpr int kChestKeys = 3616;
inline constexpr int kChestPass = 3617;
inline constexpr int kDicePoints = 3618;
inline constexpr int kDice = 3619;
inline constexpr int kSurfingToken = 3620;
inline constexpr int kPickaxe = 3621;
inline constexpr int kBait = 3622;

// ---- Ranges ----
inline constexpr int kTokensFirst = 3600;
inline constexpr int kTokensLast = 3699;
/// Points of the running decoration event, or of the monthly event; the grant rewrites the id to the event's own.
inline constexpr int kEventPointsFirst = 2900;
inline constexpr int kEventPointsLast = 2999;
inline constexpr int kCommunityGiftsFirst = 5200;
inline constexpr int kCommunityGiftsLast = 5299;
/// 5400, 5401 and 5402 are bundles of 50, 100 and 300 gems.
inline constexpr int kGemBundlesFirst = 5400;
inline constexpr int kGemBundlesLast = 5499;
/// 6800 + k is the avatar frame "activity_k".
inline constexpr int kAvatarFramesFirst = 6800;
inline constexpr int kAvatarFramesLast = 6899;
/// 7200 + r is a card pack of rarity r.
inline constexpr int kCardPacksFirst = 7200;
inline constexpr int kCardPacksLast = 7299;

}  // namespace RewardId
