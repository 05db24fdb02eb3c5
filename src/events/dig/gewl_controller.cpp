#include "events/dig/gewl_controller.h"

namespace GewlController {

void AddPickaxeCount(int) {
  // TODO(unbuilt)
}

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace GewlController

namespace GewlController {

int RandomGetGewlPoint() {
  // TODO(unbuilt)
  return -1;
}

}  // namespace GewlController

namespace GewlCookSlider {

void Refresh(bool) {
  // TODO(unbuilt)
}
engine::Node Widget() {
  // TODO(unbuilt)
  return {};
}

}  // namespace GewlCookSlider
