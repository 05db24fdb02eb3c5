// The scratch lottery in the week slot: its opening, its end and its badge.
#pragma once

#include <string_view>

namespace UIManager {

/// Starts (making its node the first time) or ends the lottery.
void SetLotteryActivityActive(bool active);
/// The lottery's end: the coins left are paid as energy at once, and the lottery page shows the end.
void ShowLotteryActivityEnd();
/// The badges show the coins held.
void CheckLotteryActivityRedPoint();

}  // namespace UIManager

namespace GoodsId {
/// The lottery's shop: three rows from this one.
inline constexpr int kLotteryShopFirst = 1001;
}  // namespace GoodsId

namespace RewardId {
/// The scratch tokens.
inline constexpr int kLotteryToken = 3610;
}  // namespace RewardId

namespace LotteryWeek {

inline constexpr const char* kPrefix = "LotteryActivity";
/// Among the week events, in the order the week switch tests their prefixes.
inline constexpr int kRank = 2040;
/// Energy paid at the end for each coin left, and for tokens granted while no lottery runs.
inline constexpr int kEnergyPerCoin = 3;
/// The lottery's windows, which its end takes down.
inline constexpr std::string_view kWindows[] = {"LotteryActivityPage", "LotteryActivityShopPage",
                                                "LotteryActivityRulesPage", "LotteryActivityNoticePage"};

/// The board's counter of tokens.
void ShowCoins(int coin);

}  // namespace LotteryWeek
