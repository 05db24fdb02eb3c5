/*
 * Checks the town camera's handling of touches and wheel, and the small rules for load order,
 * saved looks, customers and animals, all by plain calls without starting the game. The camera
 * tests feed MapCamera::Frame one list of touches per frame and then read its rig, speed and
 * distance. The caller owns lastPos and passes the same variable to each call, since it carries
 * the drag's origin from frame to frame. The number and order of the calls therefore matter as
 * much as the positions in them.
 */
#include "town/map/map_camera.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "town/map/map_manager.h"
#include "town/map/town_ambience.h"

namespace {

using engine::Touch;

// The delta stays zero, so movement in these tests can come only from the difference between
// positions.
Touch At(Vec2 p, Touch::Phase phase) { return {.position = p, .delta = {}, .phase = phase}; }

TEST(MapCameraTest, ADragStopsAtTheBoundsAndKeepsTheRigOnTheGround) {
  town::MapCamera camera;
  camera.rig = {440, 5, -40};
  Vec2 lastPos{0, 0};
  camera.Frame({At({100, 100}, Touch::Phase::kBegan)}, 0, lastPos);
  // The finger jumps 1000 units on both axes, far enough to carry the rig past both limits if it
  // were not clamped. The rig also started at height 5, which the drag has to bring down to 0.
  camera.Frame({At({-900, -900}, Touch::Phase::kMoved)}, 0, lastPos);
  EXPECT_EQ(camera.rig.x, town::kCameraMaxX);
  EXPECT_EQ(camera.rig.y, 0);
  EXPECT_EQ(camera.rig.z, town::kCameraMaxZ);
}

TEST(MapCameraTest, AReleaseGlidesFiftyNineFramesAndAPlainTapDoesNotGlide) {
  town::MapCamera camera;
  camera.rig = {0, 0, -400};
  Vec2 lastPos{0, 0};
  camera.Frame({At({300, 700}, Touch::Phase::kBegan)}, 0, lastPos);
  camera.Frame({At({302, 700}, Touch::Phase::kMoved)}, 0, lastPos);
  const Vec3 step = camera.moveDir;
  ASSERT_LT(step.x, 0);  // The rig moves against the finger.
  camera.Frame({At({302, 700}, Touch::Phase::kEnded)}, 0, lastPos);
  // The release resets the origin to zero, so the next touch does not measure its drag from this
  // one.
  EXPECT_EQ(lastPos, (Vec2{0, 0}));
  int glides = 1;  // The release frame already glided once.
  while (camera.speed > town::kGlideEnd) {
    camera.Frame({}, 0, lastPos);
    ++glides;
  }
  // The count follows from how fast the speed decays and from kGlideEnd; changing either one
  // changes it.
  EXPECT_EQ(glides, 59);

  // A tap after the drag: the old step is forgotten when the touch begins.
  const Vec3 rest = camera.rig;
  camera.Frame({At({100, 100}, Touch::Phase::kBegan)}, 0, lastPos);
  camera.Frame({At({100, 100}, Touch::Phase::kEnded)}, 0, lastPos);
  for (int i = 0; i < 10; ++i) camera.Frame({}, 0, lastPos);
  EXPECT_EQ(camera.rig, rest);
}

// A finger held still for a frame ends its drag (it glides, and its next motion only sets a new origin); the held
// mouse button keeps the drag, so a slow mouse that moves every other frame pans exactly as far as it went.
TEST(MapCameraTest, AHeldMouseKeepsItsDragThroughStillFramesAndAFingerDoesNot) {
  for (const bool mouse : {false, true}) {
    town::MapCamera camera;
    camera.rig = {0, 0, -400};
    Vec2 lastPos{0, 0};
    bool glided = false;
    camera.Frame({At({300, 700}, Touch::Phase::kBegan)}, 0, lastPos, mouse);
    for (int i = 1; i <= 5; ++i) {
      camera.Frame({At({300.f + 10 * i, 700}, Touch::Phase::kMoved)}, 0, lastPos, mouse);
      // The still frame after each motion is where the two inputs part: it ends the finger's drag
      // and starts a glide, but leaves the mouse's drag alone.
      camera.Frame({At({300.f + 10 * i, 700}, Touch::Phase::kStationary)}, 0, lastPos, mouse);
      glided = glided || camera.speed > 0;
    }
    EXPECT_EQ(glided, !mouse) << (mouse ? "mouse" : "finger");
    if (mouse) {
      // Five motions of 10 must add up to one drag of 50; the tolerance covers the rounding of the
      // separate steps.
      EXPECT_NEAR(-camera.rig.x, -camera.CalcDragLength({50, 0}).x, 1e-3f);
    }
  }
}

TEST(MapCameraTest, APinchZoomsOnlyPastTheThresholdAndNeverLeavesTheRange) {
  struct Case {
    float start, change, distanceBefore, distanceAfter;
  };
  const float step = 0.1f * 150;
  // A change of 5 is still ignored and 6 zooms by one step of 15, so 195 becomes 210 or 180. At
  // 380 and at 10 the distance is already at its limit and stays there.
  for (const Case& c : {Case{100, 5, 195, 195}, Case{100, 6, 195, 195 + step}, Case{100, -6, 195, 195 - step},
                        Case{100, 6, 380, 380}, Case{100, -6, 10, 10}}) {
    town::MapCamera camera;
    camera.distance = c.distanceBefore;
    Vec2 lastPos{0, 0};
    // The first frame with two fingers only gives the spread to compare with; the zoom comes from
    // the change in the second.
    camera.Frame({At({0, 0}, Touch::Phase::kMoved), At({c.start, 0}, Touch::Phase::kMoved)}, 0, lastPos);
    camera.Frame({At({0, 0}, Touch::Phase::kMoved), At({c.start + c.change, 0}, Touch::Phase::kMoved)}, 0, lastPos);
    EXPECT_FLOAT_EQ(camera.distance, c.distanceAfter) << c.change << " from " << c.distanceBefore;
  }
  town::MapCamera wheel;
  Vec2 lastPos{0, 0};
  wheel.Frame({}, 1, lastPos);
  EXPECT_FLOAT_EQ(wheel.distance, 195 + step);
  EXPECT_FLOAT_EQ(town::MapCamera::TaskButtonScale(390), 0.5f);
}

TEST(TownLoadTest, TheOtherDaysArriveAfterAndBeforeTheCurrentOne) {
  // From day 3 of 6 the order alternates 4, 2, 5, 1; with no earlier day left, 6 follows alone.
  EXPECT_EQ(town::OtherDaysOrder(3, 6), (std::vector<int>{4, 2, 5, 1, 6}));
  EXPECT_EQ(town::OtherDaysOrder(1, 4), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(town::OtherDaysOrder(4, 4), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(town::OtherDaysOrder(1, 1).empty());
}

TEST(TownLoadTest, TheSavedLookIsTheLastEntryOfItsTaskAndNeverAPrefixOfAnother) {
  const Json renovate = Json::Parse(R"([["1_1_0", "1_10_2", "1_1_3", "1_2_1"]])");
  // 1_1_3 comes after 1_1_0 and wins. 1_10_2 also begins with 1_1 but belongs to task 10.
  EXPECT_EQ(town::SavedLook(renovate, 1, 1), "1_1_3");
  EXPECT_EQ(town::SavedLook(renovate, 1, 10), "1_10_2");
  EXPECT_EQ(town::SavedLook(renovate, 1, 3), "");
}

TEST(TownPeopleTest, CustomersSitFromTheSecondDay) {
  // The days stand on both sides of each change: 7 and 8, 17 and 18.
  for (const auto& [day, count] : {std::pair{1, 0}, {2, 2}, {7, 2}, {8, 4}, {17, 4}, {18, 5}}) {
    EXPECT_EQ(town::CustomerCount(day), count) << day;
  }
}

TEST(TownAmbienceTest, TurtlesTakeTurnsAndASeagullLandsOnItsEndAndStartsAgain) {
  EXPECT_EQ(town::NextTurtle(2, 3), 0);
  EXPECT_EQ(town::NextTurtle(0, 3), 1);
  // From 9 a step of 5 would pass the end at 10, so the bird goes back to its start.
  EXPECT_EQ(town::SeagullStep({9, 0, 0}, {0, 0, 0}, {10, 0, 0}, 5), (Vec3{0, 0, 0}));
  EXPECT_EQ(town::SeagullStep({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 4), (Vec3{4, 0, 0}));
}

}  // namespace
