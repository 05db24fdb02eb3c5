// What reaching a level switches on during play: buttons, features, tutorials and offers. The level-up window runs it
// as it closes; at start-up the main screen sets the same buttons from the stored level by itself.
#pragma once

namespace ui {

/// The unlock of `level` alone: a level that is skipped, or never current when the window closes, runs nothing.
void RunLevelUnlocks(int level);
/// Everything the level-up window's close does after its own display: the unlock, the release of the activities'
/// hold, the event modules and the level pack's offer.
void FinishLevelUp(int level);

}  // namespace ui
