// What reaching a level switches on during play: buttons, features, tutorials and offers. The level-up window runs it
// as it closes; at start-up the main screen sets the same buttons from the stored level by itself.
//
// A feature that switches itself on at a level registers its row from its own folder:
//
//   // events/kite_festival/kite_entry.cpp
//   SHELLBAY_LEVEL_UNLOCK(KiteFestival, {.order = 75, .level = [] { return 9; }, .run = [] { ... }});
#pragma once

#include <functional>

namespace ui {

/// One row of the unlocks. The rows are tested in `order`, the game's own at 10, 20, ... (2, shop, daily, special,
/// activities 50, weekly 70, album, memoir, 11, growth fund, 15, card, 17, community, boost 190), and the first row
/// whose level matches runs, even when it does nothing. A row `alongside` runs beside it instead: every such row of
/// the level runs in its order, whichever row runs as the level's own.
struct LevelUnlockRow {
  int order = 0;
  std::function<int()> level;
  std::function<void()> run;
  bool alongside = false;
};

/// Adds a row; returns true, for a static.
bool RegisterLevelUnlock(LevelUnlockRow row);

/// The unlock of `level` alone: a level that is skipped, or never current when the window closes, runs nothing.
void RunLevelUnlocks(int level);
/// Everything the level-up window's close does after its own display: the unlock, the release of the activities'
/// hold, the event modules and the level pack's offer.
void FinishLevelUp(int level);

}  // namespace ui

#define SHELLBAY_LEVEL_UNLOCK(Name, ...)                                                           \
  [[maybe_unused]] static const bool kLevelUnlockRegistered##Name = ::ui::RegisterLevelUnlock([] { \
    ::ui::LevelUnlockRow row __VA_ARGS__;                                                          \
    return row;                                                                                    \
  }())
