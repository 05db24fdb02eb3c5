// A lane of the standings is a curve through four points, from the second (the start) to the third (the finish).
#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace race {

using Track = std::array<Vec2, 4>;

/// The point at `t` (0 to 1) of the smooth curve through the track's points, tension one half.
Vec2 TrackPoint(const Track& track, float t);

}  // namespace race
