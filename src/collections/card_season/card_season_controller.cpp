#include "collections/card_season/card_season_controller.h"

namespace CardSeasonController {

void AddExtraBag(int, int) {
  // TODO(unbuilt)
}

void InitConfig(int64_t, int64_t, int, int, int) {
  // TODO(unbuilt)
}

int CheckCardBagExist() {
  // TODO(unbuilt)
  return -1;
}
int GetCardBagIdTop() {
  // TODO(unbuilt)
  return -1;
}
void OpenCardBag() {
  // TODO(unbuilt)
}

bool NeedLoad() {
  // TODO(unbuilt)
  return false;
}

void InitSave(events::EventEntryHandlers) {
  // TODO(unbuilt)
}

bool CheckRedPoint() {
  // TODO(unbuilt)
  return false;
}

bool CheckLoad() {
  // TODO(unbuilt)
  return false;
}

int CheckOrderCardBag(int) {
  // TODO(unbuilt)
  return -1;
}

void AddCardBagAndAnim(int, const engine::Node&) {
  // TODO(unbuilt)
}

void AddOrderDetailMask(int, Vec2) {
  // TODO(unbuilt)
}

void UpdateCardSprite(const std::string&, const engine::Image&) {
  // TODO(unbuilt)
}

}  // namespace CardSeasonController
