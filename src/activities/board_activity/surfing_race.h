// The surfing activity's race: five surfers on five tracks, the player on one drawn at the race's start. Every
// surfing token that the player's orders bring moves the player by its count and the four others by the stage's
// amounts, until two surfers have reached the line; the player then claims the prize of their place. The racers are
// the player's node "Surfing" [{track, coin, rank}]; "Activity"."coin" holds the player's track.
#pragma once

#include "engine/json/json.h"

namespace GameData {

/// A new race: the player's track drawn (10, 25, 35, 20, 10 per cent for tracks 0 to 4), every surfer at the start.
void ResetLevel();
/// Moves the surfer on `track` by `point`, never past the line of the current stage.
void AddOrder(int point, int track);
/// Places by distance, the leader 0; equal distances keep their track order.
void UpdateRank();

}  // namespace GameData

namespace SurfingRace {

/// The player's surfer gains `value`; the others move with it while fewer than two have finished.
void Move(int value);
/// The player's racer record; a null node when the node has none for the player's track.
Json Player();
/// The line of the current stage; 0 outside the race.
int Line();
/// Whether the player's surfer stands at the line of a stage that runs.
bool PlayerFinished();

/// Pays the prize of the player's place and starts the next race; false, paying nothing, unless the race runs, the
/// player is at the line and the place has a prize.
bool Claim();

/// Set by every move, cleared when the window has replayed it; true at the start of a run.
bool PointChange();
void SetPointChange(bool changed);

}  // namespace SurfingRace
