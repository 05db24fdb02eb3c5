// The scratch lottery's widget on the board's event bar: the tokens held, where the won tokens fly.
#pragma once

namespace LotteryWidget {
inline constexpr const char* kName = "lotteryWidget";
}  // namespace LotteryWidget
