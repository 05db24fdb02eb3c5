#include "collections/card_season/card_season_controller.h"

namespace CardSeasonController {

void AddExtraBag(int, int) {
  // TODO(unbuilt)
}

}  // namespace CardSeasonController
