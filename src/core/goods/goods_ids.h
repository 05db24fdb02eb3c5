// The ids of the goods that the game itself sells. The configuration tables' goods (8100-8699) and the decoration
// events' shops use ids of their own, which must not collide with these.
#pragma once

namespace GoodsId {

// ---- Gem packs ----
inline constexpr int kGems120 = 101;
inline constexpr int kGems330 = 102;
inline constexpr int kGems750 = 103;
inline constexpr int kGems1400 = 104;
inline constexpr int kGems3600 = 105;
inline constexpr int kGems7200 = 106;
inline constexpr int kGems880 = 12345;
inline constexpr int kGems400 = 12346;
inline constexpr int kGems180 = 12347;
inline constexpr int kGems60 = 12348;
inline constexpr int kGems80 = 12349;
inline constexpr int kGems250 = 12350;
inline constexpr int kGems30 = 12351;
inline constexpr int kGems980 = 12352;

// ---- Packs and passes ----
inline constexpr int kVipPack = 107;
inline constexpr int kWeeklyPack = 109;
inline constexpr int kEnergyPack = 111;
inline constexpr int kDailyPackLarge = 112;
inline constexpr int kWeeklySpecial = 113;
inline constexpr int kStarterPack = 117;
/// 200 + k for row k of "Benefit"."Sweet" (3 at most).
inline constexpr int kSweetFirst = 200;
inline constexpr int kSweetCount = 3;
/// 203 + j for row j of "Benefit"."Treasure" (2 at most).
inline constexpr int kTreasureFirst = 203;
inline constexpr int kTreasureCount = 2;
/// 205 + i for row i of "Benefit"."Level" (7 at most).
inline constexpr int kLevelPackFirst = 205;
inline constexpr int kLevelPackCount = 7;
inline constexpr int kDailyPackSmall = 212;
inline constexpr int kOneFromThreeSmall = 213;
inline constexpr int kOneFromThreeMiddle = 214;
inline constexpr int kOneFromThreeLarge = 215;
inline constexpr int kSeasonLine0 = 1500;
inline constexpr int kSeasonLine1 = 1501;
inline constexpr int kSeasonFinalChoice = 1502;
/// 500 + n for the piggy bank's four steps.
inline constexpr int kPiggyBankFirst = 500;
inline constexpr int kPiggyBankCount = 4;
inline constexpr int kGrowthFund = 701;
/// Three rows each: the triple gift, the chest ladder's shop, the ad cards. The week events keep their own ids beside
/// their code (1001 to 1005, 1012 to 1014); the catalogue refuses an id that two features take.
inline constexpr int kTripleGiftFirst = 1006;
inline constexpr int kChestShopFirst = 1009;
inline constexpr int kAdCardFirst = 1100;
inline constexpr int kShopRows = 3;
inline constexpr int kCardBoxPack = 1200;
inline constexpr int kCardPass = 1201;
inline constexpr int kHuntPass = 1300;
inline constexpr int kChestPass = 1400;

}  // namespace GoodsId
