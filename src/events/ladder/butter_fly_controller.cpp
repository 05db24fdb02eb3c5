/*
 * Defines an `InitConfig` that takes four integers and changes no state.
 */
#include "events/ladder/butter_fly_controller.h"

namespace ButterFlyController {

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace ButterFlyController
