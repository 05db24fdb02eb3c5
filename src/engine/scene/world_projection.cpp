#include "engine/scene/world_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace detail {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The camera's axes: it faces +z, tilted down by the pitch.
const Vec3 kForward{0, -std::sin(kCameraPitchDegrees* kRadians), std::cos(kCameraPitchDegrees* kRadians)};
const Vec3 kUp{0, std::cos(kCameraPitchDegrees* kRadians), std::sin(kCameraPitchDegrees* kRadians)};
const Vec3 kRight{1, 0, 0};

/// Design units per world unit at depth 1.
float Focal(const CameraPose& pose) {
  const float fov = std::clamp(pose.fieldOfView, 1.f, 170.f);
  return kCameraBack * std::tan(kReferenceFieldOfView * kRadians / 2) / std::tan(fov * kRadians / 2);
}

}  // namespace

Vec3 Projection::Eye() const { return pose.rig - kForward * (kCameraBack - pose.distance); }

float Projection::Depth(Vec3 point) const { return std::max(Dot(point - Eye(), kForward), 1.f); }

float Projection::DrawOrder(Vec3 point) {
  // Measured from an eye far behind the town, so that every point of it gets a key below the unplaced items' 0.
  constexpr float kOrderBack = 4000;
  return -std::max(Dot(point, kForward) + kOrderBack, 1.f);
}

float Projection::ScaleAt(Vec3 point) const { return Focal(pose) / Depth(point); }

Vec2 Projection::ToScreen(Vec3 point) const {
  const Vec3 d = point - Eye();
  const float scale = ScaleAt(point);
  return center + Vec2{Dot(d, kRight), Dot(d, kUp)} * scale;
}

std::optional<Vec3> Projection::ToGround(Vec2 screen) const {
  const Vec2 offset = (screen - center) / Focal(pose);
  const Vec3 ray = kForward + kRight * offset.x + kUp * offset.y;
  const Vec3 eye = Eye();
  if (ray.y >= -1e-6f) return std::nullopt;  // at or above the horizon
  const float t = -eye.y / ray.y;
  if (t <= 0) return std::nullopt;
  Vec3 ground = eye + ray * t;
  ground.y = 0;
  return ground;
}

}  // namespace detail

}  // namespace engine
