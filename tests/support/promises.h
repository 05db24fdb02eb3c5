// What a random player asks of the running game after every step: the board's own agreement, no balance below zero,
// saved or in play, the top bar's numbers as the player holds them, an order card for each order record and none for
// an empty slot, and input that is not held. `playtest`'s `check` asks the same, so that a
// script that repeats a failure ends by showing it.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace test {

/// A full-screen block covers the screen and no control lies above it (a window's backdrop has its window's controls
/// above it).
bool InputHeld();

/// Every broken promise but a held input, one line each; empty when all hold.
std::vector<std::string> PromiseProblems(const Harness& harness);

}  // namespace test
