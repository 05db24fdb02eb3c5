#include "collections/season_pass/season_settlement.h"

namespace GameData {

void ReceiveAllSeasonReward() {
  // TODO(unbuilt)
}

}  // namespace GameData
