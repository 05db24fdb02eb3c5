// The instructions sub-page of both decoration events' windows: three steps with arrows between, shown one after
// another.
#pragma once

#include "engine/scene/node.h"

namespace decoration_events {

/// Opens the sub-page `page` (a rules panel with "step1", "arrow1", "step2", "arrow2" and "step3") and reveals its
/// steps in turn.
void ShowInstructions(const engine::Node& page);

}  // namespace decoration_events
