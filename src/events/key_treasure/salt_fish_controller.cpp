#include "events/key_treasure/salt_fish_controller.h"

namespace SaltFishController {

int RandomGetPoint() {
  // TODO(unbuilt)
  return -1;
}

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace SaltFishController

namespace SaltFishCookSlider {

void RefreshAddProgress(int) {
  // TODO(unbuilt)
}

}  // namespace SaltFishCookSlider
