#include "collections/season_pass/season_pass_calls.h"

namespace SeasonPage {

void BuySeasonPack(int) {
  // TODO(unbuilt)
}

}  // namespace SeasonPage

namespace UIManager {

void CheckSeasonRedPoint() {
  // TODO(unbuilt)
}

}  // namespace UIManager
