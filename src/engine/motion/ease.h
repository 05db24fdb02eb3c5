// Eases and authored curves.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInSine,
  kOutSine,
  kInOutSine,
  kInBack,
  kOutBack,
  kOutBounce,
  kOutElastic,
};

float Evaluate(Ease ease, float t);
/// "outBack", as clips spell it.
std::optional<Ease> EaseByName(std::string_view name);

/// A smooth curve through {time, value} keys that never overshoots them; flat before the first and after the last.
class Curve {
 public:
  Curve(std::initializer_list<Vec2> keys) : keys(keys) {}
  /// Sorted by time.
  explicit Curve(std::vector<Vec2> keys);
  float operator()(float t) const;

 private:
  float Slope(size_t index) const;
  std::vector<Vec2> keys;
};

/// An authored curve from the "curves" of assets/clips/**/*.json (`"scaleAnima": [[0, 0], [0.5, 1.2], [1, 1]]`). A
/// missing one is a logged error and gives the straight line from 0 to 1.
Curve CurveByName(std::string_view name);
bool HasCurve(std::string_view name);

}  // namespace engine
