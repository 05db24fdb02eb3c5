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
  float operator()(float t) const;

 private:
  float Slope(size_t index) const;
  std::vector<Vec2> keys;
};

}  // namespace engine
