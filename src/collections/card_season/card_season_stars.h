// What a star purchase answers.
#pragma once

namespace card_season {

inline constexpr int kPaid = 1;
/// No combination of duplicates adds up to the price exactly.
inline constexpr int kNoExactSum = 0;
inline constexpr int kTooFewStars = -1;
/// The season is over (or the row does not exist): nothing is sold and nothing is said.
inline constexpr int kShopClosed = -2;

}  // namespace card_season
