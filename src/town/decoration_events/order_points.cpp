// A served order of the bar adds points to the decoration event, or to the monthly event in its place, while it counts
// them: the points that the card's badge shows, doubled in the bonus hours.
#include "board/board_hooks.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "town/events/event_points.h"

namespace {

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedEventPoints,
              [](const BoardHooks::OrderServed& served) {
                if (!served.OfTheBar()) return;
                const orders::EventPoints points = orders::CurrentEventPoints();
                if (!points.counts) return;
                const int gained = Order::CalculateEventPoint(served.price) * (points.doubled ? 2 : 1);
                if (points.decoration) {
                  GameData::ChangeMainDecorActivityPoint(gained);
                } else {
                  GameData::ChangeEventPoint(gained);
                }
              });

}  // namespace
