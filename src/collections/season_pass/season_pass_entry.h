// The season pass's button on the main screen and its copy on the board.
#pragma once

namespace SeasonPassEntry {

/// Once a second: past the season's end (and its day of final choice) the button goes and the season settles.
void Tick();

}  // namespace SeasonPassEntry
