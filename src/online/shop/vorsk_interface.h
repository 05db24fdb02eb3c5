// The purchase entry.
#pragma once

#include "engine/motion/routine.h"

namespace VorskInterface {

/// A routine of the main load that sends nothing.
engine::Routine PushLoginEvent();

}  // namespace VorskInterface
