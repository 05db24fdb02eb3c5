/*
 * Grades a recharge total by ascending limits: 49 gives 1, 50 gives 2.
 */
#include "events/framework/base_activity_controller.h"

namespace events {

int RechargeBand(int totalRecharge) {
  if (totalRecharge <= 0) return 0;
  if (totalRecharge < 50) return 1;
  if (totalRecharge < 300) return 2;
  return 3;
}

}  // namespace events
