// Stands in for the points-ladder event until it is built; delete it then.
#include "events/points_ladder/butterfly_controller.h"

namespace ButterFlyController {

void MergeChess(int, Vec2) {
  // TODO(unbuilt)
}

void InitConfig(int64_t, int64_t, int, int) {
  // TODO(unbuilt)
}

}  // namespace ButterFlyController
