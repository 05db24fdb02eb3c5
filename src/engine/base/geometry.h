// Points, rectangles and colours. The game's y axis points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A zero vector by default. The operators take and return copies; only `+=` and `-=` change the
// vector they are called on.
struct Vec2 {
  float x = 0;
  float y = 0;

  // Compares floats exactly, so a position reached through arithmetic may differ from its target
  // by a rounding step.
  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  // `hypot` keeps the squares from overflowing or vanishing for very large or small components.
  float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  float Length() const { return std::hypot(x, y, z); }
};

// Expects `min` to be at or below `max` on both axes; nothing here reorders them.
struct Rect {
  Vec2 min;  ///< Bottom left.
  Vec2 max;  ///< Top right.

  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  // The margin goes on every side, so a width of 10 grown by 2 becomes 14. A negative margin
  // shrinks; beyond half the size it turns the rectangle inside out, and `Contains` is then false
  // for every point.
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  // All four edges count as inside, so two rectangles that share an edge both contain its points.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Channels from 0 to 1; white by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB and ignores the bits above it; alpha keeps its default of 1. 0xFF8000 gives red
  // 1, green 128 / 255 and blue 0.
  static constexpr Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f};
  }
  static constexpr Color Grey(float level) { return {level, level, level}; }
  friend constexpr bool operator==(Color, Color) = default;
};

/// `t` is not clamped, so eases may overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // Works for any T with `+`, `-` and a product with a float. From 10 to 20, a `t` of 1.5 gives
  // 25.
  return from + (to - from) * t;
}

// `Color` has no arithmetic of its own, so each channel, alpha included, goes through the float
// version.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The design size. World coordinates run from (0, 0) at the bottom left to this at the top right.
inline constexpr Vec2 kScreenSize{750, 1500};

}  // namespace engine

using engine::Vec2;
using engine::Vec3;
