/*
 * Holds each hook in a function-local static, so the first call from anywhere builds it.
 */
#include "core/currency/currency_hooks.h"

namespace CurrencyHooks {

features::Hook<CoinsGained>& OnCoinsGained() {
  static features::Hook<CoinsGained> hook;
  return hook;
}
features::Hook<GemsSpent>& OnGemsSpent() {
  static features::Hook<GemsSpent> hook;
  return hook;
}

}  // namespace CurrencyHooks
