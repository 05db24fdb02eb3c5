#include "events/framework/week_events.h"

#include "core/features/feature_registry.h"
#include "engine/base/log.h"

namespace UIManager {

void SetWeekActivity(const std::string& code, bool active) {
  const features::Feature* week = features::FindWeekEvent(code);
  if (!week || !week->weekSwitch) return;
  // A week event's own switch is its start and end; one that led back here would never end.
  static bool switching = false;
  if (switching) return engine::LogError("the week event {} switches back to the week slot", week->name);
  switching = true;
  engine::Guarded(week->name.c_str(), [&] { week->weekSwitch(code, active); });
  switching = false;
}

}  // namespace UIManager
