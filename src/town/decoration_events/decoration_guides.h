// The decoration events' tutorials: the monthly event's (group "event", whose step is kept in the event's own node)
// and the calendar event's (group "mainDecorActivity"). Both begin on the decoration button, talk, point at a control
// of the event's window, wait for the town's preview and end on the rules. Their pages and the town's preview ask for
// the next step.
#pragma once

namespace decoration_events {

/// Step `step` of the monthly event's tutorial; -1 goes on from the stored step.
void CheckEventGuide(int step);
/// Step `step` of the calendar event's tutorial; -1 goes on from the step shown last.
void CheckMainDecorActivityGuide(int step);

}  // namespace decoration_events

namespace GameData {

/// The monthly event's tutorial step, kept in its node, and saved.
void ExcuteEventGuideStep(int step);

}  // namespace GameData
