// The order of the registered features among themselves, which their calendar rules, module loaders, steps after
// the calendar and renewals follow. Gaps leave room for the features that come later.
#pragma once

namespace features {

inline constexpr int kRankSeasonPass = 100;
inline constexpr int kRankMainDecorActivity = 200;
inline constexpr int kRankMonthEvent = 210;

}  // namespace features
