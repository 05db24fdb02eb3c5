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
    const Rect screen = root.WorldRect();
    const detail::Projection projection{pose, screen.Center()};
    for (Placed& p : placed) {
      if (p.reach > 0 && p.shown && !Near(screen, p.shownAt + screen.min, p.shownScale * p.reach)) {
        // Out of sight where it stands now: it stays there while the camera leaves it out of sight as well.
        const Vec2 to = projection.ToScreen(p.point);
        if (!Near(screen, to, projection.ScaleAt(p.point) * p.reach)) {
          behind = true;
          p.behind = true;
          continue;
        }
      }
      Show(p, projection, screen);
    }
  }

  void Place(const Node& node, Vec3 point, float reach) {
    if (!node) return LogError("A node that is gone cannot be placed in the world");
    Placed* found = Find(node);
    if (!found) {
      placed.push_back({node, point});
      found = &placed.back();
      at[ItemOrNull(node)] = placed.size() - 1;
    }
    found->point = point;
    if (reach > 0) found->reach = reach;
    // The order of depth holds for every pose of the camera, so it is set once here and a move of the camera leaves
    // it alone.
    found->node.SetDepth(detail::Projection::DrawOrder(point));
    const Rect screen = root.WorldRect();
    Show(*found, {pose, screen.Center()}, screen);
  }

  bool CatchUp() {
    if (!behind) return false;
    behind = false;
    const Rect screen = root.WorldRect();
    const detail::Projection projection{pose, screen.Center()};
    for (Placed& p : placed) {
      if (p.behind && p.node) Show(p, projection, screen);
    }
    return true;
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
    /// How far from its point it can draw, at a scale of 1; 0 when that is not known, and it is placed at every move.
    float reach = 0;
    /// Where it was last placed, from the layer's corner, and at what scale.
    bool shown = false;
    Vec2 shownAt;
    float shownScale = 0;
    /// Left out of sight by a move of the camera, and not yet placed for the camera's pose.
    bool behind = false;
  };

  /// Whether something drawn within `reach` of `at` can show on `screen`; a margin covers a motion of its own.
  static bool Near(const Rect& screen, Vec2 at, float reach) {
    constexpr float kMargin = 40;
    return screen.Grown(reach + kMargin).Contains(at);
  }

  static void Show(Placed& p, const detail::Projection& projection, const Rect& screen) {
    const float scale = projection.ScaleAt(p.point);
    const Vec2 to = projection.ToScreen(p.point);
    // The sign of each axis is the node's own: a mirrored character stays mirrored.
    const Vec2 own = p.node.Scale();
    p.node.SetScale({std::copysign(scale, own.x), std::copysign(scale, own.y)});
    p.node.SetWorldPosition(to);
    p.shown = true;
    p.shownAt = to - screen.min;
    p.shownScale = scale;
    p.behind = false;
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
  /// Some node was left out of sight by a move of the camera.
  bool behind = false;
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

void World::Place(const Node& node, Vec3 point, float reach) const {
  if (WorldState* state = StateOf(*this)) state->Place(node, point, reach);
}

bool World::CatchUp() const {
  WorldState* state = StateOf(*this);
  return state && state->CatchUp();
}

Vec3 World::PlaceOf(const Node& node) const {
  const WorldState* state = StateOf(*this);
  return state ? state->PlaceOf(node) : Vec3{};
}

}  // namespace engine
