// The two decoration events, as the main screen reaches them.
#pragma once

namespace UIManager {

/// The life cycle of both decoration events, for the player's level.
void CheckMainDecorActivityActive();
/// The per-second step of the monthly decoration event, which hands over to the calendar event's when no monthly
/// event runs.
void CheckMonthEventEverySecond();
/// A tap on the decoration button: the notice, the monthly event's page or the calendar event's window.
void OnDecorationButton();

}  // namespace UIManager

namespace decoration_events {

// ---- The pieces of the events' one registration ----

/// Each day may bring the decoration event's points' bonus hour anew.
void RenewBonusHour();
/// The monthly event's shop opens by itself again each day.
void ReopenShop();
/// Event points as rewards (2900 and on): they go to the running decoration event, or else to the monthly event.
void GrantEventPoints(int id, int count, int source);
/// The granted entry then shows that event's own points (2900 + its number).
int EventPointsShownAs(int id);

}  // namespace decoration_events
