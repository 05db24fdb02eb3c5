// Kills inside random play on the board and a gem purchase through the payment sheet, at a seeded moment: the save
// it leaves must be one frame of the same play not killed, and a purchase that the backend holds as paid must be in
// the save exactly once, with its gems.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "killtest/kill_outcome.h"

namespace killtest {

/// One kill, placed by `seed`, of a run on a fresh folder at `home`; inside the purchase's commands when
/// `inPurchase`, else anywhere in the run.
Outcome KillBoardPlay(const std::string& program, const std::filesystem::path& home, uint64_t seed,
                      bool inPurchase = false);

}  // namespace killtest
