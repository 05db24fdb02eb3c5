// Pooled copies of layout parts, reused instead of built again.
#pragma once

#include "engine/scene/widgets.h"

namespace ObjectPool {

/// A shown copy of `part` under `parent`: a pooled one when there is one, else a new one.
engine::Node GetFromPool(const engine::Template& part, const engine::Node& parent);
/// Hides `item` and keeps it for the next `GetFromPool` of its part.
void PushToPoll(const engine::Node& item);

}  // namespace ObjectPool
