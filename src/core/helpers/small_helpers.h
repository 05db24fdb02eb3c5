// GameUtil's small helpers: a pick by cumulative percentages, a fair shuffle, a point on a spline, and two log hooks
// that are kept quiet.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"

namespace GameUtil {

/// A draw r from 0 to 99 picks the first index whose threshold is above it, or the last index when none is; -1 for
/// an empty list. Thresholds 50, 80, 100 give index 0 half of the time, 1 and 2 three and two tenths.
int GetWeightRandom(const std::vector<int>& thresholds);

/// Every order equally likely.
template <class T>
void RandomSort(std::vector<T>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[engine::RandomInt(0, i + 1)]);
}

/// The point at t (0 at p1, 1 at p2) of the uniform Catmull-Rom segment through the four points.
Vec3 CatmullRomPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// Messages that the backend client and the settings page hand over; they go nowhere.
template <class T>
void Log(const T&) {}
template <class T>
void LogError(const T&) {}

}  // namespace GameUtil
