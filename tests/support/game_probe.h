// What the harness asks of the game itself, beyond what the screen shows. Each answer comes from the feature that
// owns it; see game_probe.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace test::game {

/// Whether the main load of this run has ended.
bool MainLoadFinished();
/// "town" or "board" (or "login" before the main load).
std::string CurrentArea();
/// The windows that are open, bottom first.
std::vector<std::string> OpenWindows();
/// Queues a window that takes no arguments; false when no window has that name.
bool QueueWindow(const std::string& name);
/// The suffix that the save's stored keys carry for the account that the stand-in SDK logs in (or has logged in).
std::string SaveKeySuffix();
/// A new player's two documents with the opening and every tutorial done, last login at `now`.
Json NewPlayerDocument(int64_t now);
Json NewBoardDocument(int64_t now);

}  // namespace test::game
