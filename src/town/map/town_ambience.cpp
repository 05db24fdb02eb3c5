/*
 * Builds the gulls, waves and turtles once under a single node and moves them every frame from
 * there. `StartAmbience` reads the places from the town's table and fills the lists of an
 * `Ambience` component, whose `OnFrame` then works out each position from accumulated scaled time.
 * Gulls move through the world, while waves and turtles keep their place and only shift their
 * offset.
 */
#include "town/map/town_ambience.h"

#include <cmath>
#include <vector>

#include "engine/motion/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "town/map/town_pieces.h"

namespace town {
namespace {

constexpr float kWaveDelay = 3;   ///< Seconds between one wave's start and the next one's.
constexpr float kTurtleTurn = 2;  ///< Seconds of one turtle's little walk.

struct Path {
  engine::Node node;
  Vec3 from, to;
  float duration = 1;
};

class Ambience final : public engine::Component {
 public:
  explicit Ambience(engine::Node root) : Component(std::move(root)) {}

  std::vector<Path> seagulls;
  std::vector<engine::Node> waves;
  std::vector<engine::Node> turtles;
  int turtleIndex = 0;

 protected:
  // Without a world the clocks stand still, so the motion resumes where it stopped.
  void OnFrame() override {
    const engine::World world = MapWorld();
    if (!world) return;
    elapsed += engine::kFrameSeconds * engine::TimeScale();
    for (const Path& path : seagulls) {
      if (!path.node) continue;
      // With a duration of 3, an elapsed 7 gives 1/3 of the way; at each full duration the gull
      // jumps back to `from`.
      const float share = std::fmod(elapsed, path.duration) / path.duration;
      world.Place(path.node, path.from + (path.to - path.from) * share);
    }
    for (size_t i = 0; i < waves.size(); ++i) {
      if (!waves[i]) continue;
      // Wave 0 shows at once, wave 2 after 6 seconds.
      const bool started = elapsed >= kWaveDelay * static_cast<float>(i);
      waves[i].SetActive(started);
      if (started) waves[i].SetOffset({std::sin(elapsed * 0.8f + static_cast<float>(i)) * 14, 0});
    }
    if (turtles.empty()) return;
    turnTime += engine::kFrameSeconds * engine::TimeScale();
    if (turnTime >= kTurtleTurn) {
      turnTime = 0;
      turtleIndex = NextTurtle(turtleIndex, static_cast<int>(turtles.size()));
    }
    // The turtle whose turn it is hops along; the others stay as they stopped.
    if (const engine::Node& turtle = turtles[turtleIndex]) {
      // The offset starts from zero each turn, so a turtle stopped near 24 snaps back to its place
      // when its turn returns.
      turtle.SetOffset({turnTime * 12, std::abs(std::sin(turnTime * 6)) * 6});
    }
  }

 private:
  float elapsed = 0;
  float turnTime = 0;
};

}  // namespace

// From 0 to 10 at speed 4 this gives 4, 8, then `start`: the last step lands on `end`, which is
// swapped at once.
Vec3 SeagullStep(Vec3 position, Vec3 start, Vec3 end, float speed) {
  const Vec3 gap = end - position;
  const float left = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
  const Vec3 next = left <= speed ? end : position + gap * (speed / left);
  const Vec3 rest = end - next;
  return rest.x * rest.x + rest.y * rest.y + rest.z * rest.z < 1e-10f ? start : next;
}

void StartAmbience(const engine::Node& mapPanel) {
  if (!mapPanel || mapPanel.TryFind("SceneSpine")) return;
  const engine::Node spine = engine::Instantiate("TownGroup", mapPanel);
  if (!spine) return;
  spine.SetName("SceneSpine");
  Ambience& ambience = spine.Add<Ambience>();
  const Json town = ReadTownTable("Town");
  int k = 0;
  for (const Json& gull : town["seagulls"].Items()) {
    // The floor of 0.1 keeps a zero duration out of the division in `OnFrame`.
    const Path path{AddPiece(spine, "Town/seagull", "seagull" + std::to_string(k++), ToVec3(gull["from"])),
                    ToVec3(gull["from"]), ToVec3(gull["to"]), std::max(0.1f, gull["duration"].Float())};
    ambience.seagulls.push_back(path);
  }
  k = 0;
  for (const Json& at : town["waves"].Items()) {
    const engine::Node wave = AddPiece(spine, "Town/wave", "wave" + std::to_string(k++), ToVec3(at));
    if (wave) wave.SetActive(false);
    // A null wave is kept too, so the later ones hold their index and delay.
    ambience.waves.push_back(wave);
  }
  k = 0;
  for (const Json& at : town["turtles"].Items()) {
    ambience.turtles.push_back(AddPiece(spine, "Town/turtle", "turtle" + std::to_string(k++), ToVec3(at)));
  }
}

}  // namespace town
