#include "events/dig/gewl_controller.h"

namespace GewlController {

void AddPickaxeCount(int) {
  // TODO(unbuilt)
}

}  // namespace GewlController
