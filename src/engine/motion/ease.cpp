/*
 * Turns even progress into shaped motion, either by a fixed formula picked through an `Ease` or by
 * a `Curve` of authored keys. The formulas work from their arguments alone. A curve holds its keys
 * in order of time, finds the two around the asked time on each call, and bends the piece between
 * them with slopes worked out from the neighbouring pieces. Nothing is remembered between calls,
 * so times may be asked in any order.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// How far the back eases swing past their ends: inBack dips to about -0.1 near t = 0.42, and
// outBack peaks at about 1.1 near t = 0.58.
constexpr float kBackOvershoot = 1.70158f;

float OutBounce(float t) {
  // Four parabolic hops, each lower than the one before.
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  // The scale is the span squared, so this first piece reaches 1 just where the next begins, at 1
  // / 2.75 or about 0.364.
  if (t < 1 / kSpan) return kScale * t * t;
  if (t < 2 / kSpan) {
    // Measures t from the middle of the hop, its lowest point. Either edge is 0.5 / 2.75 away,
    // which gives 0.25 + 0.75 = 1, so the hops join without a jump.
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

float OutElastic(float t) {
  if (t <= 0) return 0;
  // The formula alone would end at about 1.0005, since the swing has not quite died out by then.
  if (t >= 1) return 1;
  constexpr float kPeriod = 0.3f;
  return std::pow(2.f, -10 * t) * std::sin((t - kPeriod / 4) * (2 * std::numbers::pi_v<float>) / kPeriod) + 1;
}

constexpr std::array<std::pair<std::string_view, Ease>, 14> kNames{{
    {"linear", Ease::kLinear},
    {"inQuad", Ease::kInQuad},
    {"outQuad", Ease::kOutQuad},
    {"inOutQuad", Ease::kInOutQuad},
    {"inCubic", Ease::kInCubic},
    {"outCubic", Ease::kOutCubic},
    {"inOutCubic", Ease::kInOutCubic},
    {"inSine", Ease::kInSine},
    {"outSine", Ease::kOutSine},
    {"inOutSine", Ease::kInOutSine},
    {"inBack", Ease::kInBack},
    {"outBack", Ease::kOutBack},
    {"outBounce", Ease::kOutBounce},
    {"outElastic", Ease::kOutElastic},
}};

// Different lengths are unequal, so a prefix does not match. The casts are needed because
// `std::tolower` is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// `t` is expected in 0 to 1 and only outElastic clamps it. The back eases and outElastic return
// values outside 0 to 1 on the way.
float Evaluate(Ease ease, float t) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::kInCubic:
      return t * t * t;
    case Ease::kOutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::kInOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::kInSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::kOutSine:
      return std::sin(t * kPi / 2);
    case Ease::kInOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::kInBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::kOutBack: {
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kOutElastic:
      return OutElastic(t);
  }
  return t;
}

std::optional<Ease> EaseByName(std::string_view name) {
  // Clips spell them "outBack"; tables written by hand sometimes "OutBack".
  for (const auto& [known, ease] : kNames) {
    if (SameLetters(known, name)) return ease;
  }
  return std::nullopt;
}

Curve::Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {
  // Stable, so keys with the same time keep their given order and form a step: with {0.5, 1}
  // before {0.5, 2}, the curve arrives at 1 and goes on from 2.
  std::stable_sort(this->keys.begin(), this->keys.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
}

float Curve::operator()(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  // The first key later than `t`. The two returns above rule out both ends, so the keys at `i` and
  // `i + 1` exist. This relies on the keys being sorted.
  const auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float time, Vec2 key) { return time < key.x; });
  const auto i = static_cast<size_t>(after - keys.begin()) - 1;
  const Vec2 a = keys[i];
  const Vec2 b = keys[i + 1];
  const float h = b.x - a.x;
  if (h <= 0) return b.y;
  // Cubic Hermite between the two keys.
  const float s = (t - a.x) / h;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * h * Slope(i) + (-2 * s3 + 3 * s2) * b.y +
         (s3 - s2) * h * Slope(i + 1);
}

float Curve::Slope(size_t index) const {
  const auto secant = [this](size_t i) {
    const float h = keys[i + 1].x - keys[i].x;
    return h > 0 ? (keys[i + 1].y - keys[i].y) / h : 0.f;
  };
  if (keys.size() < 2) return 0;
  if (index == 0) return secant(0);
  if (index == keys.size() - 1) return secant(index - 1);
  // A weighted harmonic mean of the neighbouring secants, zero at a peak or a plateau: it keeps the curve between the
  // keys, which a plain spline would overshoot.
  const float d0 = secant(index - 1);
  const float d1 = secant(index);
  // Opposite signs mean a peak or a dip: for the keys {0, 0}, {0.5, 1.2}, {1, 1} the secants are
  // 2.4 and -0.4, so the curve is level at 1.2 and turns there.
  if (d0 * d1 <= 0) return 0;
  const float h0 = keys[index].x - keys[index - 1].x;
  const float h1 = keys[index + 1].x - keys[index].x;
  return 3 * (h0 + h1) / ((2 * h1 + h0) / d0 + (h1 + 2 * h0) / d1);
}

}  // namespace engine
