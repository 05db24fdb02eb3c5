#include "events/race/puggsy_controller.h"

namespace PuggsyController {

int RandomGetPoint() {
  // TODO(unbuilt)
  return -1;
}

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace PuggsyController

namespace PuggsyCookSlider {

void Refresh(bool) {
  // TODO(unbuilt)
}
engine::Node Widget() {
  // TODO(unbuilt)
  return {};
}

}  // namespace PuggsyCookSlider
