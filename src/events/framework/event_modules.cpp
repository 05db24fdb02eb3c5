/*
 * Passes the load call on to the feature registry; the upgrade flag has no effect here.
 */
#include "events/framework/event_modules.h"

#include "core/config/game_config.h"
#include "core/features/feature_registry.h"

namespace UIManager {

void UnLockModuleData(bool) {
  if (!GameConfig::Get().isPay) return;
  features::RunEach(&features::Feature::loadModule);
}

}  // namespace UIManager
