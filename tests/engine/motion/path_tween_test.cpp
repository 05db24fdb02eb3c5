// Paths through points: the pace is even over the whole length, and a node walks one from where it stands.
#include <gtest/gtest.h>

#include <vector>

#include "engine/motion/path.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_fixture.h"

namespace engine {
namespace {

void ExpectNear(Vec2 a, Vec2 b, float within = 1e-2f) {
  EXPECT_NEAR(a.x, b.x, within) << "x";
  EXPECT_NEAR(a.y, b.y, within) << "y";
}

TEST(PointAlongPath, TheShareIsTheShareOfTheLength) {
  // 30 to the right, then 10 up: the corner is three quarters of the way.
  const std::vector<Vec2> bend = {{0, 0}, {30, 0}, {30, 10}};
  struct Case {
    std::vector<Vec2> points;
    float share;
    Vec2 expected;
  };
  const Case cases[] = {
      {bend, 0, {0, 0}},
      {bend, 0.5f, {20, 0}},
      {bend, 0.75f, {30, 0}},
      {bend, 0.875f, {30, 5}},
      {bend, 1, {30, 10}},
      {bend, 1.3f, {30, 10}},
      {bend, -1, {0, 0}},
      {{{4, 4}}, 0.5f, {4, 4}},
      {{}, 0.5f, {0, 0}},
      {{{2, 2}, {2, 2}}, 0.5f, {2, 2}},
      // A repeated point adds no length and no pause.
      {{{0, 0}, {10, 0}, {10, 0}, {20, 0}}, 0.5f, {10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    ExpectNear(PointAlongPath(c.points, c.share), c.expected);
  }
}

class PathTweenTest : public scene_test::SceneTest {};

TEST_F(PathTweenTest, ANodeWalksThePathFromWhereItStandsAtTheStart) {
  const Node boat = Make("Boat", "Picture { width: 50; height: 50 }");
  ASSERT_TRUE(boat);
  boat.SetWorldPosition({100, 100});
  int done = 0;
  MoveWorldThrough(boat, {{100, 160}, {160, 160}}, 1).Eased(Ease::kLinear).OnDone([&] { ++done; });
  boat.SetWorldPosition({100, 40});  // before the first step: the walk begins here, 120 from the corner
  // 180 in all: a frame is 3.
  Frames(30);
  ExpectNear(boat.WorldPosition(), {100, 130}, 3.5f);
  Frames(20);
  ExpectNear(boat.WorldPosition(), {130, 160}, 3.5f);
  Frames(12);
  ExpectNear(boat.WorldPosition(), {160, 160});
  EXPECT_EQ(done, 1);

  // The node's end ends its walk.
  MoveWorldThrough(boat, {{0, 0}}, 1).OnDone([&] { ++done; });
  Frames(5);
  boat.Destroy();
  Frames(60);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine
