#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world_projection.h"

namespace engine {
namespace {

/// The camera of one world layer and where its children stand.
class WorldState final : public Component {
 public:
  explicit WorldState(Node node) : Component(std::move(node)) {}

  detail::Projection Projection() const { return {pose, root.WorldRect().Center()}; }

  void SetCamera(const CameraPose& camera) {
    pose = camera;
    std::erase_if(placed, [](const Placed& p) { return !p.node; });
    for (const Placed& p : placed) Show(p);
  }

  void Place(const Node& node, Vec3 point) {
    if (!node) return LogError("A node that is gone cannot be placed in the world");
    auto found = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.node == node; });
    if (found == placed.end()) found = placed.insert(placed.end(), {node, point});
    found->point = point;
    Show(*found);
  }

  Vec3 PlaceOf(const Node& node) const {
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.node == node; });
    return found == placed.end() ? Vec3{} : found->point;
  }

  CameraPose pose;

 private:
  struct Placed {
    Node node;
    Vec3 point;
  };

  void Show(const Placed& p) const {
    const detail::Projection projection = Projection();
    const float scale = projection.ScaleAt(p.point);
    // The sign of each axis is the node's own: a mirrored character stays mirrored.
    const Vec2 own = p.node.Scale();
    p.node.SetScale({std::copysign(scale, own.x), std::copysign(scale, own.y)});
    p.node.SetWorldPosition(projection.ToScreen(p.point));
    p.node.SetDepth(-projection.Depth(p.point));
  }

  std::vector<Placed> placed;
};

WorldState* StateOf(const World& world) {
  if (!world) {
    LogError("A world layer that is gone was used");
    return nullptr;
  }
  return &world.Ensure<WorldState>();
}

}  // namespace

CameraPose World::Camera() const {
  const WorldState* state = StateOf(*this);
  return state ? state->pose : CameraPose{};
}

void World::SetCamera(const CameraPose& pose) const {
  if (WorldState* state = StateOf(*this)) state->SetCamera(pose);
}

Vec2 World::ToScreen(Vec3 point) const {
  const WorldState* state = StateOf(*this);
  return state ? state->Projection().ToScreen(point) : Vec2{};
}

float World::ScaleAt(Vec3 point) const {
  const WorldState* state = StateOf(*this);
  return state ? state->Projection().ScaleAt(point) : 1;
}

std::optional<Vec3> World::ToGround(Vec2 screen) const {
  const WorldState* state = StateOf(*this);
  return state ? state->Projection().ToGround(screen) : std::nullopt;
}

void World::Place(const Node& node, Vec3 point) const {
  if (WorldState* state = StateOf(*this)) state->Place(node, point);
}

Vec3 World::PlaceOf(const Node& node) const {
  const WorldState* state = StateOf(*this);
  return state ? state->PlaceOf(node) : Vec3{};
}

}  // namespace engine
