#include "events/bake/bake_controller.h"

namespace BakeController {

int RandomGetPoint() {
  // TODO(unbuilt)
  return -1;
}
void AddGainSlot(int) {
  // TODO(unbuilt)
}
engine::Sprite GetChessSprite(int) {
  // TODO(unbuilt)
  return {};
}

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace BakeController

namespace BakeCookSlider {

engine::Node Widget() {
  // TODO(unbuilt)
  return {};
}

}  // namespace BakeCookSlider

namespace UIManager {

void RefreshBakeRedPoint() {
  // TODO(unbuilt)
}

}  // namespace UIManager
