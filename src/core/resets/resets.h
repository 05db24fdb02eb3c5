// The renewal of what counts per day and per week, at the first start of a new day or week (only the main load runs
// it). The core renews its own counters here: video views, purchases, speed-ups, the daily pop-ups. The rest renews
// itself from its own folder: a timed feature through its `Feature::dailyReset` and `weeklyReset`, the parts of the
// game that need no calendar (the community, the shop, the packs) by subscribing to `OnNewDay` or `OnNewWeek`.
//
//   // town/community/community_renewal.cpp
//   SHELLBAY_HOOK(GameData::OnNewDay(), GameData::kRenewCommunity, [](const GameData::NewDay&) { ... });
#pragma once

#include "core/features/hook.h"

namespace GameData {

/// The week's renewal: the features' weekly steps in rank order, then the subscribers of `OnNewWeek`. Changes the
/// player document without writing it; the daily renewal, which always follows, writes it.
void GetNewWeekData();
/// The day's renewal: the core's counters, the features' daily steps in rank order, then the subscribers of
/// `OnNewDay`; writes both documents.
void GetNewDayData();

// ---- Renewals of the parts of the game that have no calendar ----

struct NewDay {};
struct NewWeek {};

/// Its subscribers change the documents and leave the writing to the renewal.
features::Hook<NewDay>& OnNewDay();
features::Hook<NewWeek>& OnNewWeek();

/// The order of the subscribers. The community's gifts and the shop's hot sale both draw random numbers, so their
/// order is part of what a seed gives.
inline constexpr int kRenewCommunity = 10;
inline constexpr int kRenewShopSale = 20;
inline constexpr int kRenewMonthlyCard = 30;
inline constexpr int kRenewVipAdCards = 40;
inline constexpr int kRenewDailyPack = 50;
inline constexpr int kRenewCyclePack = 10;
inline constexpr int kRenewWeeklySpecial = 20;

}  // namespace GameData
