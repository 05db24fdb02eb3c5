// What the currencies tell the features that listen (the season's coin and gem tasks, the points ladder's bubbles):
// raised once by the one function that changes each currency.
#pragma once

#include <optional>

#include "core/features/hook.h"
#include "engine/base/geometry.h"

namespace CurrencyHooks {

struct CoinsGained {
  int amount = 0;
};
/// The analytics sources of the gem purchases that listeners tell apart from the rest.
inline constexpr int kGemSourceBubble = 1;  ///< A bubble popped on the board.
inline constexpr int kGemSourceDetail = 2;  ///< A piece bought in the piece detail list.
inline constexpr int kGemSourceShop = 3;    ///< Goods bought in the shop.

/// Gems spent, as a positive amount, wherever they went (bubbles, the detail list, the shop, speed-ups, energy).
struct GemsSpent {
  int amount = 0;
  /// Where the spending showed on the board, for points that fly from there; none for a purchase in a window.
  std::optional<Vec2> from;
  /// The purchase's analytics source.
  int source = -1;
};

features::Hook<CoinsGained>& OnCoinsGained();
features::Hook<GemsSpent>& OnGemsSpent();

}  // namespace CurrencyHooks
