// The town's ambience: seagulls flying their paths over and over, waves rolling in one after another, and turtles on
// the beach taking turns.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace town {

/// Adds the ambience to the world layer once, from the town's table.
void StartAmbience(const engine::Node& mapPanel);

/// A straight step of at most `speed` towards `end`; back at `start` in the same frame once it stands on `end`.
Vec3 SeagullStep(Vec3 position, Vec3 start, Vec3 end, float speed);
/// The turtle whose turn comes after `index` of `count`.
inline int NextTurtle(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

}  // namespace town
