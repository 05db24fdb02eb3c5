// What the treasure hunt's rules ask of its window while it is loaded; each does nothing while it is not.
#pragma once

namespace TreasureHuntPage {

/// The milestone bar climbs to the level reached and the level-up page shows it.
void TreasureHuntUpgrade();
/// The bubble shows the newest find, or hides when the queue is empty.
void RefreshRewardButton();

}  // namespace TreasureHuntPage
