// Paths through a list of points, walked at an even speed: the share of the way is the share of the length.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// The point at `share` (0 to 1, clamped) of the way along the straight pieces between the points; the first point
/// for a path of one point or of no length, and the origin for an empty one.
Vec2 PointAlongPath(const std::vector<Vec2>& points, float share);

}  // namespace engine
