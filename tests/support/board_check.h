// The merge board's own agreement, checked from outside: what the board's tests and the random player both ask after
// every action.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace test {

/// What is wrong with the running board: cell records, piece views and the index of unlocked pieces that disagree, a
/// view in two cells, or a stored board that is not the one in memory. Empty when all agree, or before the board has
/// been built.
std::vector<std::string> BoardProblems(const Harness& harness);

}  // namespace test
