/*
 * Picks a weighted index and computes a spline point, keeping no state between calls.
 */
#include "core/helpers/small_helpers.h"

namespace GameUtil {

int GetWeightRandom(const std::vector<int>& thresholds) {
  if (thresholds.empty()) return -1;
  const int draw = engine::RandomInt(0, 100);
  for (size_t index = 0; index < thresholds.size(); ++index) {
    if (thresholds[index] > draw) return static_cast<int>(index);
  }
  return static_cast<int>(thresholds.size()) - 1;
}

Vec3 CatmullRomPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  // Each tangent is half the span between the point's neighbours, so segments that share a point
  // join without a kink.
  const Vec3 m1 = (p2 - p0) * 0.5f;
  const Vec3 m2 = (p3 - p1) * 0.5f;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return p1 + m1 * t + ((p2 - p1) * 3 - m1 * 2 - m2) * t2 + ((p1 - p2) * 2 + m1 + m2) * t3;
}

}  // namespace GameUtil
