// The houseboat race, as the main screen, the board and its orders reach it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class SpecialOrder;

namespace HouseBoatController {

/// Once per run, from the race's level: its save and, while it runs, its goods and listeners. Called on entering
/// the board.
void Init();

/// After every calendar: loads the race's save and pays out a race that has finished.
void FirstCheckSettle();

// ---- The race's order card ----

/// The card when a race runs and has not been paid out, after setting the goods; null otherwise.
SpecialOrder* InitOrder(SpecialOrder* card);
/// The goods of the race's current order.
const std::vector<int>& OrderList();
/// Draws the next goods list and saves the race.
void UpdateOrder();
/// Moves the player's boat on by grades and saves the race.
void AddGrade(int grade);
/// While a race runs, whether its order asks for that piece.
bool CheckChessExistOrderList(int id);
/// The race's end; none before the race has a save.
std::optional<int64_t> RaceEnd();

}  // namespace HouseBoatController
