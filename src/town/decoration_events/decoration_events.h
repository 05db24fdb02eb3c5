// The two decoration events, as the main screen reaches them.
#pragma once

#include "engine/json/json.h"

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

/// Both events open from this player level on.
inline constexpr int kUnlockLevel = 7;
/// The calendar's slot of the calendar event, and the prefix of its codes.
inline constexpr const char* kCalendarSlot = "MainDecorActivity";

/// The running monthly cycle's table, and the running calendar event's, as loaded; empty before.
Json& MonthTable();
Json& CalendarTable();

/// Whether calendar event `n` runs, by the calendar and by its save (the points ladder pays its special lists then).
bool CalendarEventRuns(int n);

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
