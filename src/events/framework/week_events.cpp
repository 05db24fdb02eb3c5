#include "events/framework/week_events.h"

namespace UIManager {

void SetWeekActivity(const std::string&, bool) {
  // TODO(unbuilt)
}

}  // namespace UIManager
