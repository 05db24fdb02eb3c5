// The points of the two decoration events, which buy decorations for the town.
#pragma once

namespace GameData {

/// Adds to the monthly event's "Event"."point" and saves; a gain counts the board's label up.
void ChangeEventPoint(int value);
/// Adds to "MainDecorActivity"."point" and saves; a gain counts the board's label up.
void ChangeMainDecorActivityPoint(int value);
/// The board's counter shows `points` at once.
void ShowEventPointLabel(int points);

}  // namespace GameData
