// Inside the engine: the town camera's projection on plain values, so that it can be tested without a scene.
#pragma once

#include <optional>

#include "engine/scene/world.h"

namespace engine::detail {

/// The camera looks down at the ground at this angle, from this far behind the rig when its distance is 0. At a
/// distance of 390 things look three times as big.
inline constexpr float kCameraPitchDegrees = 40;
inline constexpr float kCameraBack = 585;
/// At the overview (distance 0) and a 40 degree field of view, a world unit at the rig is one design unit.
inline constexpr float kReferenceFieldOfView = 40;

struct Projection {
  CameraPose pose;
  Vec2 center;  ///< Where the rig shows.

  Vec3 Eye() const;
  /// How far in front of the eye, along its line of sight; never below 1.
  float Depth(Vec3 point) const;
  /// The key that sorts points far to near, the same for every pose: the camera only pans, zooms and narrows its lens,
  /// never turns, so the order of two points along its line of sight never changes.
  static float DrawOrder(Vec3 point);
  /// Design units per world unit at `point`.
  float ScaleAt(Vec3 point) const;
  Vec2 ToScreen(Vec3 point) const;
  std::optional<Vec3> ToGround(Vec2 screen) const;
};

}  // namespace engine::detail
