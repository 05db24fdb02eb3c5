#include "events/fishing/fish_controller.h"

namespace FishController {

void AddBait(int) {
  // TODO(unbuilt)
}

}  // namespace FishController
