#include "events/framework/event_modules.h"

namespace UIManager {

void UnLockModuleData(bool) {
  // TODO(unbuilt)
}

}  // namespace UIManager
