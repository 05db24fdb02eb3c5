// The older card album, as the board reaches it.
#pragma once

namespace GameData {

/// One more of a card in the album, logged for upload.
void CollectCard(int season, int group, int index);

}  // namespace GameData
