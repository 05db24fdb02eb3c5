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
/// Gems spent, as a positive amount, wherever they went (bubbles, the detail list, the shop).
struct GemsSpent {
  int amount = 0;
  /// Where the spending showed on the board, for points that fly from there; none for a purchase in a window.
  std::optional<Vec2> from;
};

features::Hook<CoinsGained>& OnCoinsGained();
features::Hook<GemsSpent>& OnGemsSpent();

}  // namespace CurrencyHooks
