// The bubble activity's rows and its copy of the slot's node. Its stages are paid on its own window, one at each
// opening whose copy covers the stage's cost; the rows are shown in groups, one background per group.
#pragma once

#include <vector>

#include "engine/json/json.h"

struct BubblyTableItem {
  int stage = 0;  ///< The group that the row is shown in.
  int cost = 0;
  Json reward;  ///< [{id, count}]
};

namespace BubblyController {

/// The rows of the table's "Bubbly" array, read once a run.
const std::vector<BubblyTableItem>& GetConfig();
/// The copy of the node "Activity"; read when first asked for and by every `UpdateSaveData`.
Json GetSaveData();
/// Writes the copy back as the whole node and saves.
void SaveData(const Json& record);

/// Pays the current row from the copy when the bubble activity runs and the copy covers its cost: the copy pays the
/// cost, goes on a row, is written back, and the row's reward is granted with its window. False, changing nothing,
/// otherwise.
bool PayRow();

}  // namespace BubblyController
