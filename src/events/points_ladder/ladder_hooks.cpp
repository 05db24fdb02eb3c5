// The points ladder hears the board and the gems: points for every upgrade of a scoring chain, for every order of
// the bar served, and for the gems paid for a bubble, a piece of the detail list or shop goods. Gems for speed-ups,
// energy, storage and the rest earn nothing.
#include <cmath>

#include "board/board_hooks.h"
#include "board/orders/order_bar.h"
#include "board/slot.h"
#include "core/currency/currency_hooks.h"
#include "events/points_ladder/butterfly_controller.h"

namespace {

/// The share of a served order's coins that the ladder counts.
constexpr float kLadderShare = 0.8f;

int OrderPoints(int price) { return static_cast<int>(std::floor(static_cast<float>(price) * kLadderShare)); }

bool Scores(int source) {
  return source == CurrencyHooks::kGemSourceBubble || source == CurrencyHooks::kGemSourceDetail ||
         source == CurrencyHooks::kGemSourceShop;
}

SHELLBAY_HOOK(BoardHooks::OnUpgrade(), BoardHooks::kRankLater, [](const BoardHooks::Upgrade& upgrade) {
  ButterFlyController::MergeChess(upgrade.id, upgrade.result ? upgrade.result->Position() : Vec2{});
});

SHELLBAY_HOOK(CurrencyHooks::OnGemsSpent(), BoardHooks::kRankLater, [](const CurrencyHooks::GemsSpent& spent) {
  if (spent.amount <= 0 || !Scores(spent.source)) return;
  ButterFlyController::UseGem(spent.amount, spent.from.has_value(), spent.from.value_or(Vec2{}));
});

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedLadder, [](const BoardHooks::OrderServed& served) {
  if (!served.OfTheBar()) return;
  ButterFlyController::AchieveOrder(OrderPoints(served.price), served.pointsFrom);
});

}  // namespace

// The cards show what a serve pays while the ladder is open.
SHELLBAY_LADDER_BADGE({
    .points = [](int price) { return ButterFlyController::CheckActiviyOpen() ? OrderPoints(price) : 0; },
    .icon = "Hud/butterfly",
});

namespace {}  // namespace
