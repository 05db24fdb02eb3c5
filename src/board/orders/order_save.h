// Changes of the board document's order slots that other features make.
#pragma once

namespace GameData {

/// Empties order slot `index` and saves the board document.
void RemoveOrder(int index);
/// Moves the story special order on to its next step.
void UpdateSpecialOrder();

}  // namespace GameData
