/*
 * Evaluates a Catmull-Rom cubic for x and y separately: t = 0 gives p[1], t = 1 gives p[2], and
 * the outer points only shape the slopes.
 */
#include "events/race/race_track.h"

namespace race {

Vec2 TrackPoint(const Track& p, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  auto axis = [&](float a0, float a1, float a2, float a3) {
    return a1 + 0.5f * (a2 - a0) * t + (a0 - 2.5f * a1 + 2 * a2 - 0.5f * a3) * t2 +
           (-0.5f * a0 + 1.5f * a1 - 1.5f * a2 + 0.5f * a3) * t3;
  };
  return {axis(p[0].x, p[1].x, p[2].x, p[3].x), axis(p[0].y, p[1].y, p[2].y, p[3].y)};
}

}  // namespace race
