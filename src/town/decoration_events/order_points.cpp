// The order cards' points badge is the decoration event's, or the monthly event's in its place: a served order of the
// bar adds the points that the badge shows, doubled in the bonus hours.
#include "board/board_hooks.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/event_points.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/decoration_events/month_event.h"

namespace {

/// The monthly event doubles its points on Saturday evenings, 18:00 to 19:59.
constexpr int kSaturday = 6;
constexpr int kDoubleFromHour = 18;
constexpr int kDoubleToHour = 20;
/// Each running event flies this many tokens at a serve.
constexpr int kFlightsPerEvent = 5;

/// The calendar event's node, while it exists, decides alone; else the monthly cycle does.
orders::EventPoints Current() {
  const int64_t now = TimerManager::NowT();
  orders::EventPoints points;
  const Json decoration = main_decor::Node();
  if (decoration.IsObject()) {
    points.shown = decoration["startT"].Long() <= now && now < decoration["endT"].Long();
    // A serve tests the end alone, so points still count before a late start.
    points.counts = now < decoration["endT"].Long();
    points.doubled = decoration["mulStartT"].Long() <= now && now < decoration["mulEndT"].Long();
    return points;
  }
  points.shown = points.counts = now < month_event::Node()["endT"].Long();
  const engine::DateTime local = TimerManager::ToDateTime(now);
  points.doubled = local.weekday == kSaturday && local.hour >= kDoubleFromHour && local.hour < kDoubleToHour;
  return points;
}

/// Both events' tokens fly while each runs.
int Flights() {
  const int64_t now = TimerManager::NowT();
  int flights = 0;
  if (month_event::Node()["endT"].Long() > now) flights += kFlightsPerEvent;
  const Json decoration = main_decor::Node();
  if (decoration.IsObject() && decoration["endT"].Long() > now) flights += kFlightsPerEvent;
  return flights;
}

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedEventPoints,
              [](const BoardHooks::OrderServed& served) {
                if (!served.OfTheBar()) return;
                const orders::EventPoints points = Current();
                if (!points.counts) return;
                const int gained = Order::CalculateEventPoint(served.price) * (points.doubled ? 2 : 1);
                if (main_decor::Node().IsObject()) {
                  GameData::ChangeMainDecorActivityPoint(gained);
                } else {
                  GameData::ChangeEventPoint(gained);
                }
              });

}  // namespace

SHELLBAY_CARD_POINTS({.now = Current, .flights = Flights, .target = [] {
                        return engine::Node(decoration_events::BoardPointsToken());
                      }});
