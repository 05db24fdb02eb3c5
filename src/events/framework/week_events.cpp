#include "events/framework/week_events.h"

#include "core/features/feature_ranks.h"
#include "core/features/feature_registry.h"

namespace UIManager {

void SetWeekActivity(const std::string&, bool) {
  // TODO(unbuilt)
}

}  // namespace UIManager

// The five events that the week slot holds, told apart by the start of their codes; the week switch ends a saved
// node that none of them owns.
SHELLBAY_FEATURE(WeekHamburger, {.rank = features::kRankWeekHamburger,
                                 .weekPrefix = "Hamburger",
                                 .weekSwitch = UIManager::SetWeekActivity});
SHELLBAY_FEATURE(WeekTreasureHunt, {.rank = features::kRankWeekTreasureHunt,
                                    .weekPrefix = "TreasureHunt",
                                    .weekSwitch = UIManager::SetWeekActivity});
SHELLBAY_FEATURE(WeekFloor,
                 {.rank = features::kRankWeekFloor, .weekPrefix = "Floor", .weekSwitch = UIManager::SetWeekActivity});
SHELLBAY_FEATURE(WeekBingo,
                 {.rank = features::kRankWeekBingo, .weekPrefix = "Bingo", .weekSwitch = UIManager::SetWeekActivity});
SHELLBAY_FEATURE(WeekLottery, {.rank = features::kRankWeekLottery,
                               .weekPrefix = "LotteryActivity",
                               .weekSwitch = UIManager::SetWeekActivity});
