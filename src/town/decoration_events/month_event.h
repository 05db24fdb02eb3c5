// The monthly decoration event: two cycles of fourteen days in a save, whose points buy twelve decorations for the
// town. Its state is the player document's "Event".
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "town/story/plot_manager.h"

namespace month_event {

inline constexpr int64_t kCycleSeconds = 1209600;  ///< 14 days.
inline constexpr int64_t kExtendSeconds = 172800;  ///< 2 days.
inline constexpr int64_t kGraceSeconds = 259200;   ///< 3 days after an end, before the next cycle.
inline constexpr int kExtendPrice = 500;           ///< Gems.
inline constexpr int kPointsPerGem = 20;
inline constexpr int kSlots = 13;  ///< 12 to redeem and the bonus for all of them.
inline constexpr int kLastCycle = 2;
/// The story's kind of the plot that redeems one of the cycle's decorations.
inline constexpr PlotManager::PlotType kRedeemPlot{3};

Json Node();
/// "MonthEvent…Page_" + the running or last cycle's number.
std::string Window(const std::string& prefix);

/// Parses the running cycle's table into the configuration and offers its shop's goods; false when it cannot be read.
bool LoadResources();
/// The player asks for the day's row (row 3): the day is noted, so that its delivery sells out that day's row only.
void AskDailyRow(int64_t now);
/// What a bought shop row delivers: its rewards, and rows 3 and 4 sell out for the day and for the cycle.
void BuyShopRow(int row);

/// The gems that the points left over pay at the end: one per 20, rounded up.
int GemsForPoints(int points);

/// Pays the points left over as gems and closes the cycle, but only for the page of the running cycle once it has
/// ended: an end page that opens again, or one queued before an extension or a new cycle, pays nothing. The gems paid,
/// or -1 when nothing was settled.
int Settle(int pageStep, int64_t now, Vec2 from = {});

/// Buys two more days for 500 gems. Refused, charging nothing, when no cycle is open to extend.
bool BuyExtension(int64_t now);

/// Slot `index` now shows the running cycle's decoration; with `redeem` it also counts as bought in this cycle.
void RedeemEventReward(int index, bool redeem);

// ---- Collecting ----

inline constexpr int kBonusSlot = 12;
inline constexpr int kFirstGiftAt = 3;
inline constexpr int kSecondGiftAt = 6;
inline constexpr int kFirstGift = 3700;
inline constexpr int kSecondGift = 3800;

/// How many of the cycle's decorations have been redeemed.
int CollectedCount();
/// What reaching `count` redeemed decorations pays: a gift at 3 and at 6, and at 12 the bonus decoration on its slot.
void PayCollectionGift(int count);

}  // namespace month_event
