// The town's three-dimensional space under one fixed oblique projection: x to the right, y up, z along the ground away
// from the viewer. A camera rig pans over the ground and moves along its forward axis to zoom.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {

/// The camera looks down at the rig at a fixed angle; the rig shows at the layer's centre. With the default field of
/// view, a world unit at the rig is a design unit at distance 0, and three at distance 390.
struct CameraPose {
  Vec3 rig;                ///< The point on the ground that the camera looks at.
  float distance = 0;      ///< Along the rig's forward axis; larger is nearer, so things look bigger.
  float fieldOfView = 40;  ///< Degrees, vertical.
};

/// A `WorldLayer` in a layout. Its children carry world positions and are placed and drawn far to near.
class World : public Node {
 public:
  World(Node node = {}) : Node(std::move(node)) {}

  CameraPose Camera() const;
  void SetCamera(const CameraPose& pose) const;

  /// Where a world point shows, in the pointer's units.
  Vec2 ToScreen(Vec3 point) const;
  /// The scale at which something standing at `point` is drawn.
  float ScaleAt(Vec3 point) const;
  /// The ground point (y = 0) under a screen position; none when the ray misses it.
  std::optional<Vec3> ToGround(Vec2 screen) const;

  /// Makes `node` (a child of this layer) stand at `point`: placed, scaled and sorted by depth, now and whenever the
  /// camera moves. The node's own scale keeps its signs, so a mirrored node stays mirrored.
  ///
  /// With a `reach` (how far from its point, in its own units at a scale of 1, anything it draws can lie), a move of
  /// the camera that leaves it far off the screen before and after leaves it where it was, out of sight, instead of
  /// placing it anew: most of a town is off the screen, and placing a node is the most of a moving frame's work.
  /// `CatchUp` places such nodes once the camera rests. A later call without a reach keeps the one given before.
  void Place(const Node& node, Vec3 point, float reach = 0) const;
  Vec3 PlaceOf(const Node& node) const;
  /// Places every node that camera moves left out of sight; true when there was any.
  bool CatchUp() const;
};

}  // namespace engine
