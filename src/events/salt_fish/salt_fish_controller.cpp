/*
 * The body is empty, so a call changes no state.
 */
#include "events/salt_fish/salt_fish_controller.h"

namespace SaltFishController {

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace SaltFishController
