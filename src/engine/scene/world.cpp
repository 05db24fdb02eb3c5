#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node_data.h"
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
    if (std::erase_if(placed, [](const Placed& p) { return !p.node; }) > 0) Reindex();
    // The layer's place on the screen is looked up once for all: it walks the items above it each time.
    const detail::Projection projection = Projection();
    for (const Placed& p : placed) Show(p, projection);
  }

  void Place(const Node& node, Vec3 point) {
    if (!node) return LogError("A node that is gone cannot be placed in the world");
    Placed* found = Find(node);
    if (!found) {
      placed.push_back({node, point});
      found = &placed.back();
      at[ItemOrNull(node)] = placed.size() - 1;
    }
    found->point = point;
    // The order of depth holds for every pose of the camera, so it is set once here and a move of the camera leaves
    // it alone.
    found->node.SetDepth(detail::Projection::DrawOrder(point));
    Show(*found, Projection());
  }

  Vec3 PlaceOf(const Node& node) const {
    const Placed* found = Find(node);
    return found ? found->point : Vec3{};
  }

  CameraPose pose;

 private:
  struct Placed {
    Node node;
    Vec3 point;
  };

  static void Show(const Placed& p, const detail::Projection& projection) {
    const float scale = projection.ScaleAt(p.point);
    // The sign of each axis is the node's own: a mirrored character stays mirrored.
    const Vec2 own = p.node.Scale();
    p.node.SetScale({std::copysign(scale, own.x), std::copysign(scale, own.y)});
    p.node.SetWorldPosition(projection.ToScreen(p.point));
  }

  /// The record of `node`; the index is checked against the node, since a gone item's address may come back.
  const Placed* Find(const Node& node) const {
    const auto index = at.find(ItemOrNull(node));
    if (index == at.end() || index->second >= placed.size()) return nullptr;
    const Placed& found = placed[index->second];
    return found.node == node ? &found : nullptr;
  }
  Placed* Find(const Node& node) { return const_cast<Placed*>(std::as_const(*this).Find(node)); }

  void Reindex() {
    at.clear();
    for (size_t i = 0; i < placed.size(); ++i) at[ItemOrNull(placed[i].node)] = i;
  }

  std::vector<Placed> placed;
  /// Where each item stands in `placed`: the town asks for thousands of places a frame.
  std::unordered_map<const QQuickItem*, size_t> at;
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
  // The scale does not depend on where the layer shows, which is costly to look up: the town asks this of every piece.
  return state ? detail::Projection{state->pose, {}}.ScaleAt(point) : 1;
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
