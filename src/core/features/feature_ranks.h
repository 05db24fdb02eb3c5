// The order of the timed features, in one place: the calendar's rules, the module loader and the steps after the
// calendar run in these ranks. Gaps leave room for the features still to come.
#pragma once

namespace features {

// The calendar's holders, before the events (their steps after the entries: the season pass, then the decorations).
inline constexpr int kRankCardAlbum = 200;

// The module loader's order: the card season first, then the board events.
inline constexpr int kRankCardSeason = 400;
inline constexpr int kRankDig = 500;
inline constexpr int kRankRace = 600;
inline constexpr int kRankFishing = 700;
inline constexpr int kRankBake = 800;
inline constexpr int kRankKeyTreasure = 900;
inline constexpr int kRankPointsLadder = 1000;

// The week slot's events, in the order in which the week switch tests their prefixes.
inline constexpr int kRankWeekHamburger = 2000;
inline constexpr int kRankWeekTreasureHunt = 2010;
inline constexpr int kRankWeekFloor = 2020;
inline constexpr int kRankWeekBingo = 2030;
inline constexpr int kRankWeekLottery = 2040;

// The activities that settle after the calendar's modules.
inline constexpr int kRankHouseboat = 3000;

}  // namespace features
