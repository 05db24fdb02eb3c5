/*
 * Hands out one shared hook per event, built on first call, so subscribers at start-up find it
 * ready.
 */
#include "core/views/core_views.h"

namespace CoreViews {

features::Hook<BalanceShown>& OnBalanceShown() {
  static features::Hook<BalanceShown> hook;
  return hook;
}
features::Hook<GemsShort>& OnGemsShort() {
  static features::Hook<GemsShort> hook;
  return hook;
}
features::Hook<GrantShown>& OnGrantShown() {
  static features::Hook<GrantShown> hook;
  return hook;
}

}  // namespace CoreViews
