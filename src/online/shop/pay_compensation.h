// The delivery of orders that were paid but never delivered, which every event calendar starts.
#pragma once

#include "engine/motion/routine.h"

namespace QVInterface {

/// Asks the backend for the member's paid, undelivered orders and delivers each.
engine::Routine CreatePayCompensation();

}  // namespace QVInterface
