// The houseboat race, as the main screen reaches it.
#pragma once

namespace HouseBoatController {

/// Once per run, from the race's level: its save and, while it runs, its goods and listeners. Called on entering
/// the board.
void Init();

/// After every calendar: loads the race's save and pays out a race that has finished.
void FirstCheckSettle();

}  // namespace HouseBoatController
