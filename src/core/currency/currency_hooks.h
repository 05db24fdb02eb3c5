// What the currencies tell the features that listen (the season's coin and gem tasks, the points ladder's bubbles):
// raised once by the one function that changes each currency.
#pragma once

#include "core/features/hook.h"

namespace CurrencyHooks {

struct CoinsGained {
  int amount = 0;
};
/// Gems spent, as a positive amount, wherever they went (bubbles, the detail list, the shop).
struct GemsSpent {
  int amount = 0;
};

features::Hook<CoinsGained>& OnCoinsGained();
features::Hook<GemsSpent>& OnGemsSpent();

}  // namespace CurrencyHooks
