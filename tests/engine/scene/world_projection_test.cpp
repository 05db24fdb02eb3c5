#include "engine/scene/world_projection.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

constexpr Vec2 kCenter{375, 750};

Projection At(Vec3 rig, float distance) { return {{.rig = rig, .distance = distance}, kCenter}; }

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-2) << "x";
  EXPECT_NEAR(a.y, b.y, 1e-2) << "y";
}

TEST(WorldProjectionTest, TheRigShowsAtTheCentreAndZoomTriplesTheScale) {
  for (const float distance : {0.f, 195.f, 390.f}) {
    const Projection view = At({120, 0, -400}, distance);
    ExpectNear(view.ToScreen({120, 0, -400}), kCenter);
  }
  EXPECT_NEAR(At({}, 0).ScaleAt({}), 1, 1e-4);
  EXPECT_NEAR(At({}, 390).ScaleAt({}), 3, 1e-4);
  // A world-space button scaled by 1.5 - distance / 390 keeps its size on the screen.
  for (const float distance : {0.f, 100.f, 390.f}) {
    EXPECT_NEAR(At({}, distance).ScaleAt({}) * (1.5f - distance / 390), 1.5f, 1e-4);
  }
}

TEST(WorldProjectionTest, XGoesRightYGoesUpAndFarThingsAreHigherSmallerAndBehind) {
  const Projection view = At({}, 0);
  EXPECT_GT(view.ToScreen({10, 0, 0}).x, kCenter.x);
  EXPECT_GT(view.ToScreen({0, 10, 0}).y, kCenter.y);
  const Vec3 near{0, 0, -100};
  const Vec3 far{0, 0, 100};
  EXPECT_GT(view.ToScreen(far).y, view.ToScreen(near).y);
  EXPECT_LT(view.ScaleAt(far), view.ScaleAt(near));
  EXPECT_GT(view.Depth(far), view.Depth(near));
  // Panning moves everything the other way by the same amount at the rig.
  ExpectNear(At({50, 0, 0}, 0).ToScreen({0, 0, 0}), kCenter - Vec2{50, 0});
}

TEST(WorldProjectionTest, GroundPointsComeBackFromTheScreen) {
  const Projection view = At({-240, 0, -850}, 195);
  for (const Vec3 point : {Vec3{-240, 0, -850}, Vec3{-100, 0, -700}, Vec3{-400, 0, -950}}) {
    const auto ground = view.ToGround(view.ToScreen(point));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->x, point.x, 1e-2);
    EXPECT_NEAR(ground->z, point.z, 1e-2);
    EXPECT_EQ(ground->y, 0);
  }
  // Far enough up the screen the ray passes over the horizon.
  EXPECT_FALSE(view.ToGround({375, 100000}));
}

// The draw order is kept from the moment a thing is placed: it has to sort far to near from wherever the camera looks,
// and below the items that are not placed (0), so that those stay on top.
TEST(WorldProjectionTest, TheDrawOrderSortsFarToNearFromEveryPose) {
  const Vec3 points[] = {{0, 0, -1300}, {-700, 0, 0}, {400, 140, 200}, {0, 0, 1200}, {1400, 0, -800}, {-790, 60, 900}};
  // Poses as the town sets them: its rig's corners, and its camera hung far back, at either end of the zoom.
  const Projection poses[] = {At({-240, 0, -850}, -1610), At({450, 0, -30}, -1220), At({100, 0, -400}, -1415),
                              At({0, 0, 0}, 0)};
  for (const Projection& view : poses) {
    for (const Vec3 a : points) {
      EXPECT_LT(Projection::DrawOrder(a), 0);
      for (const Vec3 b : points) {
        if (view.Depth(a) < view.Depth(b)) {
          EXPECT_GT(Projection::DrawOrder(a), Projection::DrawOrder(b));
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine::detail
