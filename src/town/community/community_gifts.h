// The gifts that the player gives to the residents of the community.
#pragma once

namespace GameData {

/// Adds to "Community"."gift"[index], saves and redraws a loaded community page.
void ChangeGifts(int index, int value);

}  // namespace GameData
