// Stand-ins for the decoration events, until they are built: no decoration event.
#include "town/decoration_events/decoration_events.h"

namespace UIManager {
void CheckMainDecorActivityActive() {}
void CheckMonthEventEverySecond() {}
}  // namespace UIManager
