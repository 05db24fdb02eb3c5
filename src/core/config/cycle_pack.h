// The cycle pack's current offers, as the main screen reads them.
#pragma once

#include "engine/json/json.h"

namespace GameConfig {

/// Rebuilds the offers from the pack table and the save.
void GenerateCyclePackList();
/// The offers, each with its "price"; an array.
Json CyclePackList();

}  // namespace GameConfig
