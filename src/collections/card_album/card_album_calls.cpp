#include "collections/card_album/card_album_calls.h"

namespace GameData {

void CollectCard(int, int, int) {
  // TODO(unbuilt)
}

}  // namespace GameData
