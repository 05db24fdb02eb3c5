// The week events' slot, as the event calendar reaches it.
#pragma once

#include <string>

namespace UIManager {

/// Starts (`active`) or ends the week event of that code: its save, its button and, at the end, its settlement.
void SetWeekActivity(const std::string& code, bool active);

}  // namespace UIManager
