#include "events/fishing/fish_controller.h"

namespace FishController {

void AddBait(int) {
  // TODO(unbuilt)
}

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace FishController

namespace FishController {

void AddRandomBait(int) {
  // TODO(unbuilt)
}
int RandomGetPoint() {
  // TODO(unbuilt)
  return -1;
}
bool CheckUnLock() {
  // TODO(unbuilt)
  return false;
}

}  // namespace FishController

namespace FishCookSlider {

void RefreshAddProgress(int) {
  // TODO(unbuilt)
}
engine::Node Widget() {
  // TODO(unbuilt)
  return {};
}

}  // namespace FishCookSlider
