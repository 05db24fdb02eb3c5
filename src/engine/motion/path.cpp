/*
 * Adds up the length of the whole path, then walks its pieces again and uses up the wanted
 * distance until it falls inside one.
 */
#include "engine/motion/path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

Vec2 PointAlongPath(const std::vector<Vec2>& points, float share) {
  if (points.empty()) return {0, 0};
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  if (length <= 0) return points.front();
  float left = std::clamp(share, 0.0f, 1.0f) * length;
  for (size_t i = 1; i < points.size(); ++i) {
    const float piece = Distance(points[i - 1], points[i]);
    // Repeated points make pieces of no length, which must not be divided by.
    if (left <= piece && piece > 0) {
      const float t = left / piece;
      return {points[i - 1].x + (points[i].x - points[i - 1].x) * t,
              points[i - 1].y + (points[i].y - points[i - 1].y) * t};
    }
    left -= piece;
  }
  // Reached when rounding leaves a sliver of distance after the last piece.
  return points.back();
}

}  // namespace engine
