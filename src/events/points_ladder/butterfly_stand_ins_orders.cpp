/*
 * Answers that no ladder is open and takes order and gem points without effect.
 */
#include "events/points_ladder/butterfly_controller.h"

namespace ButterFlyController {

bool CheckActiviyOpen() {
  // TODO(unbuilt)
  return false;
}

void AchieveOrder(int, Vec2) {
  // TODO(unbuilt)
}

void UseGem(int, bool, Vec2) {
  // TODO(unbuilt)
}

}  // namespace ButterFlyController
