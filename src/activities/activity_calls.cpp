#include "activities/activity_calls.h"

namespace GameData {

void GetMonopolyPoint(int) {
  // TODO(unbuilt)
}

void GetMonopolyCurrency(int) {
  // TODO(unbuilt)
}

}  // namespace GameData

namespace FloorPage {
void BuyFloorPack(int) {
  // TODO(unbuilt)
}
}  // namespace FloorPage

namespace TreasureHuntPage {
void BuyPassPack() {
  // TODO(unbuilt)
}
}  // namespace TreasureHuntPage

namespace GameData {

void GetFloorPoint(int) {
  // TODO(unbuilt)
}
void GetHamburgerPoint(int) {
  // TODO(unbuilt)
}
void GetTreasureHuntCurrency(int) {
  // TODO(unbuilt)
}

}  // namespace GameData
