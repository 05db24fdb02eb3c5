#include "activities/activity_calls.h"

namespace GameData {

void GetMonopolyPoint(int) {
  // TODO(unbuilt)
}

void GetMonopolyCurrency(int) {
  // TODO(unbuilt)
}

}  // namespace GameData

namespace TreasureHuntPage {
void BuyPassPack() {
  // TODO(unbuilt)
}
}  // namespace TreasureHuntPage

namespace GameData {

void GetTreasureHuntCurrency(int) {
  // TODO(unbuilt)
}

}  // namespace GameData
