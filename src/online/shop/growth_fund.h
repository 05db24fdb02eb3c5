// The growth fund: bought once, it pays its first row at once and then one row for each level threshold reached, each
// claimed by hand. "GrowthFund"."receive" holds a claim bit per row, 32 rows to an element.
#pragma once

#include "engine/json/json.h"

namespace GrowthFund {

/// The rows of the fund in use: [{"level", "reward"}], row 0 the purchase reward.
Json Rows();
bool Bought();
bool Claimed(int row);
/// Whether the player's level reaches the row.
bool Reached(int row);
/// Pays a bought fund's row once its level is reached, once. False, and nothing changed, otherwise.
bool Claim(int row);

}  // namespace GrowthFund
