/*
 * Turns a frame's touches and wheel into movement of the camera rig and its zoom distance. One
 * finger pans, and its release starts a glide along the last drag step; two fingers zoom by the
 * change in their distance. Frame carries this between calls in moveDir, speed, lastDistance and
 * the caller's lastPos, so it must run once a frame.
 */
#include "town/map/map_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace town {

Vec3 MapCamera::CalcDragLength(Vec2 delta) const {
  // With the default values the view is about 1071 units high, or 0.71 a screen unit: a drag of
  // 100 moves the rig about 71.
  const float height = 2 * dragSpeed * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
  const float perUnit = height / screenHeight;
  return {-delta.x * perUnit, 0, -delta.y * perUnit};
}

void MapCamera::Clamp() {
  rig.x = std::clamp(rig.x, kCameraMinX, kCameraMaxX);
  rig.y = 0;
  rig.z = std::clamp(rig.z, kCameraMinZ, kCameraMaxZ);
}

bool MapCamera::ZoomBy(float step) {
  const float next = distance + step;
  // Both ends are allowed: from 195, thirteen steps of 15 land exactly on 390.
  if (next < 0 || next > kZoomMax) return false;
  distance = next;
  return true;
}

namespace {
bool IsOrigin(Vec2 p) { return p.x * p.x + p.y * p.y < 1e-10f; }
}  // namespace

void MapCamera::Frame(const std::vector<engine::Touch>& touches, float wheel, Vec2& lastPos, bool mouse) {
  if (touches.size() == 1) {
    const engine::Touch& touch = touches.front();
    lastDistance = -1;
    if (touch.phase == engine::Touch::Phase::kBegan) {
      lastPos = touch.position;
      speed = 0;
      // A plain tap must not glide by the previous drag's step.
      moveDir = {};
    } else if (touch.phase == engine::Touch::Phase::kMoved ||
               (mouse && touch.phase == engine::Touch::Phase::kStationary)) {
      if (IsOrigin(lastPos)) {
        lastPos = touch.position;
      } else {
        moveDir = CalcDragLength(touch.position - lastPos);
        rig = rig + moveDir;
        Clamp();
        lastPos = touch.position;
      }
    } else {
      if (IsOrigin(lastPos)) return;
      lastPos = {0, 0};
      speed = kReleaseSpeed;
    }
  } else if (touches.size() == 2) {
    // Dropping the origin keeps the map from jumping when one finger lifts and the other drags on.
    lastPos = {0, 0};
    const Vec2 between = touches[0].position - touches[1].position;
    const float d = std::sqrt(between.x * between.x + between.y * between.y);
    if (lastDistance == -1) {
      lastDistance = d;
      return;
    }
    const float delta = d - lastDistance;
    lastDistance = d;
    if (delta > kPinchThreshold) ZoomBy(0.1f * zoomSpeed);
    if (delta < -kPinchThreshold) ZoomBy(-0.1f * zoomSpeed);
  } else {
    lastDistance = -1;
  }
  // The wheel is the mouse's pinch: a notch is a pinch step.
  if (wheel != 0) ZoomBy(wheel * 0.1f * zoomSpeed);
  // From 0.5 the glide lasts about 59 frames and covers some seven times the last step, unless the
  // bounds stop it.
  if (speed > kGlideEnd) {
    rig = rig + moveDir * speed;
    Clamp();
    speed += (0 - speed) * kGlideDecay;
  }
}

}  // namespace town
