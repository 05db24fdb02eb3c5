// The scratch lottery in the week slot: its opening, its end and its badge.
#pragma once

namespace UIManager {

/// Starts (making its node the first time) or ends the lottery.
void SetLotteryActivityActive(bool active);
/// The lottery's end: the coins left are paid as energy at once, and the lottery page shows the end.
void ShowLotteryActivityEnd();
/// The badges show the coins held.
void CheckLotteryActivityRedPoint();

}  // namespace UIManager

namespace LotteryWeek {

inline constexpr const char* kPrefix = "LotteryActivity";
/// Energy paid at the end for each coin left.
inline constexpr int kEnergyPerCoin = 3;

}  // namespace LotteryWeek
