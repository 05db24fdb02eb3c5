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
