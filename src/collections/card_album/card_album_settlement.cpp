#include "collections/card_album/card_album_settlement.h"

namespace GameData {

void ReceiveAllCardReward() {
  // TODO(unbuilt)
}

}  // namespace GameData
