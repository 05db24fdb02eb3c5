/*
 * Owns one hook for each kind of board event and hands out references, so that listeners and the
 * board meet on the same object. Each hook is a function-local static, built on the first call, so
 * a subscription made during static initialization finds it ready.
 */
#include "board/board_hooks.h"

namespace BoardHooks {

// Subscriptions are made at start-up and hold no state of a run.
features::Hook<PaidProduction>& OnPaidProduction() {
  static features::Hook<PaidProduction> hook;
  return hook;
}
features::Hook<ProductMerge>& OnProductMerge() {
  static features::Hook<ProductMerge> hook;
  return hook;
}
features::Hook<Upgrade>& OnUpgrade() {
  static features::Hook<Upgrade> hook;
  return hook;
}
features::Hook<OrderServed>& OnOrderServed() {
  static features::Hook<OrderServed> hook;
  return hook;
}
features::Hook<PieceCollected>& OnPieceCollected() {
  static features::Hook<PieceCollected> hook;
  return hook;
}
features::Hook<LeftBoard>& OnLeftBoard() {
  static features::Hook<LeftBoard> hook;
  return hook;
}
features::Hook<EnteredBoard>& OnEnteredBoard() {
  static features::Hook<EnteredBoard> hook;
  return hook;
}
features::Hook<BoardTick>& OnBoardTick() {
  static features::Hook<BoardTick> hook;
  return hook;
}

}  // namespace BoardHooks
