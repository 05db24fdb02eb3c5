// The town camera's rules on plain values: the drag and its glide, the pinch and the wheel, the bounds of the rig and
// the zoom range, so that they can be tested without a scene.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/input.h"

namespace town {

/// The rig keeps inside this rectangle of the ground; the zoom (the camera's distance along the rig's forward axis)
/// inside 0..390, where things look three times as big as at 0.
inline constexpr float kCameraMinX = -240;
inline constexpr float kCameraMaxX = 450;
inline constexpr float kCameraMinZ = -850;
inline constexpr float kCameraMaxZ = -30;
inline constexpr float kZoomMax = 390;
/// A release glides on at half the last drag step, losing 7 per cent a frame until 0.007 is left.
inline constexpr float kReleaseSpeed = 0.5f;
inline constexpr float kGlideEnd = 0.007f;
inline constexpr float kGlideDecay = 0.07f;
/// A pinch zooms only when the fingers' distance changes by more than this many units in a frame.
inline constexpr float kPinchThreshold = 5;
/// The camera hangs this much further back than the world layer's own rest and sees through a narrow lens, so that
/// the town is seen nearly flat: a spot at the top of the screen shows half the size of one at the bottom, not a fifth,
/// and no horizon comes into view. The zoom still moves it along its forward axis by 0..390.
inline constexpr float kHangBack = 1610;
inline constexpr float kFieldOfView = 8.7f;

struct MapCamera {
  Vec3 rig{};
  float distance = 195;
  float speed = 0;
  Vec3 moveDir{};
  float lastDistance = -1;
  /// How big the pinch step is, and how many world units a screen unit of drag is worth at the rig (the view's height
  /// comes from it and the field of view).
  float zoomSpeed = 150;
  float dragSpeed = 7042;
  float fieldOfView = kFieldOfView;
  float screenHeight = 1500;

  /// The scale of the world-space task button: 1.5 at distance 0, 0.5 at 390.
  static float TaskButtonScale(float distance) { return 1.5f - distance / kZoomMax; }

  /// The rig's step for a drag of `delta` screen units: against the finger, so that the map follows it.
  Vec3 CalcDragLength(Vec2 delta) const;
  /// Keeps the rig inside its rectangle, on the ground.
  void Clamp();
  /// A zoom step of the camera's distance; dropped whole when it would leave 0..390. True when it moved.
  bool ZoomBy(float step);
  /// One frame of the fingers (the pressed mouse counts as one), the wheel, and the glide. `lastPos` is the shared drag
  /// origin, (0, 0) when none. A finger held still ends its drag; the held button of the `mouse` does not, so that a
  /// slow drag of the mouse pans as far as it goes.
  void Frame(const std::vector<engine::Touch>& touches, float wheel, Vec2& lastPos, bool mouse = false);
};

}  // namespace town
