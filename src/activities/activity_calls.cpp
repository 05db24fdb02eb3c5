#include "activities/activity_calls.h"

namespace GameData {

void GetOneDayTaskPoint(int) {
  // TODO(unbuilt)
}

void GetActivityCurrency(int) {
  // TODO(unbuilt)
}

}  // namespace GameData

namespace UIManager {

void CalculateActivityDate() {
  // TODO(unbuilt)
}

void CheckActivityActive() {
  // TODO(unbuilt)
}

}  // namespace UIManager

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
void ActivityNextStep() {
  // TODO(unbuilt)
}

}  // namespace GameData

namespace BubblyController {

void UpdateSaveData() {
  // TODO(unbuilt)
}

}  // namespace BubblyController
