// Tweens, clips, skeletons and the world layer on real nodes of a headless scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class NodeMotionTest : public scene_test::SceneTest {
 protected:
  void Step(int frames = 1) { Frames(frames); }
  static void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-2) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-2) << "y";
  }
};

TEST_F(NodeMotionTest, NodeTweensReadTheirStartWhenTheyBegin) {
  const Node icon = Make("Icon", "Picture { width: 50; height: 50 }");
  ASSERT_TRUE(icon);
  icon.SetPosition({10, 10});
  MoveBy(icon, {0, 80}, 0.5f).Eased(Ease::kLinear);
  RotateBy(icon, 720, 0.5f);
  ScaleTo(icon, Vec2{1, 0}, 0.5f);
  icon.SetPosition({20, 20});  // before the first step: the tween starts from here
  Step(30);
  ExpectNear(icon.Position(), {20, 100});
  EXPECT_NEAR(icon.Rotation(), 720, 1e-3);
  ExpectNear(icon.Scale(), {1, 0});

  FadeTo(icon, 0.2f, 0.25f);
  FillTo(Image(icon), 0.5f, 0.25f);
  TintTo(Image(icon), Color::Grey(0.8f), 0.25f);
  Step(15);
  EXPECT_NEAR(icon.Opacity(), 0.2f, 1e-3);
  EXPECT_NEAR(Image(icon).Fill(), 0.5f, 1e-3);
  EXPECT_NEAR(Image(icon).Tint().r, 0.8f, 1e-2);
}

TEST_F(NodeMotionTest, WidgetsCountAndSlideAndADestroyedNodeEndsItsTweens) {
  const Slider bar = Make("Bar", "ProgressBar { width: 200; height: 20 }");
  SlideTo(bar, 1, 0.5f);
  const Label label = Make("Caption", "Label {}");
  CountTo(label, 0, 30, 0.5f);
  Step(30);
  EXPECT_FLOAT_EQ(bar.Value(), 1);
  EXPECT_EQ(label.GetString("text"), "30");

  int done = 0;
  MoveBy(label, {100, 0}, 1).OnDone([&] { ++done; });
  Step(10);
  label.Destroy();
  Step(60);
  EXPECT_EQ(done, 0);
}

TEST_F(NodeMotionTest, SkeletonsBuildTheirRigPlayAndAlwaysComplete) {
  const Skeleton hammer = Make("Rig", "Skeleton { width: 120; height: 120 }");
  hammer.SetData("Hammer");
  const Node body = hammer.Find("body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body.GetString("key"), "Icon/hammer");

  std::vector<std::string> completed;
  hammer.Completed().Add(hammer, [&](const std::string& name) { completed.push_back(name); });
  std::vector<std::string> events;
  hammer.ClipEvent().Add(hammer, [&](const std::string& name) { events.push_back(name); });
  int done = 0;
  hammer.SetActive(false);  // hidden, it still plays
  hammer.Play("Hammer", Loop::kForever, [&] { ++done; });
  EXPECT_EQ(hammer.Playing(), "Hammer");
  Step(25);
  EXPECT_EQ(events, std::vector<std::string>{"hit"});
  EXPECT_EQ(done, 1);
  Step(24);
  EXPECT_EQ(completed, (std::vector<std::string>{"Hammer", "Hammer"}));

  hammer.Clear();
  EXPECT_EQ(hammer.Playing(), "");
  hammer.SetTint(Color::Grey(0.5f));
  hammer.Play("NoSuchAnimation");
  Step();
  EXPECT_EQ(completed.back(), "NoSuchAnimation");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(NodeMotionTest, ALoadArrivesOnALaterFrameUnlessCancelled) {
  const Skeleton star = Make("Rig", "Skeleton { width: 120; height: 120 }");
  std::vector<bool> answers;
  star.LoadData("BuildStar", [&](bool found) { answers.push_back(found); });
  EXPECT_FALSE(star.TryFind("body"));
  Step();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(star.TryFind("body"));

  star.LoadData("NoSuchSkeleton", [&](bool found) { answers.push_back(found); });
  Step();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));

  star.LoadData("Smoke", [&](bool found) { answers.push_back(found); });
  star.CancelLoad();
  Step(3);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(NodeMotionTest, AClipOnAnyNodeReturnsItToItsPose) {
  const Node icon = Make("Icon", "Picture { width: 50; height: 50 }");
  icon.SetScale(2);
  int done = 0;
  PlayClip(icon, "pop", {.done = [&] { ++done; }});
  EXPECT_NEAR(icon.Scale().x, 0, 1e-3);  // posed at once, scaled from its own size
  Step(30);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(icon.Scale().x, 2, 1e-3);
  PlayClip(icon, "sway", {.loop = Loop::kForever});
  Step(10);
  StopClip(icon);
  EXPECT_NEAR(icon.Rotation(), 0, 1e-3);
}

TEST_F(NodeMotionTest, TheWorldPlacesScalesAndSortsItsChildren) {
  const World world = Make("Town", "WorldLayer { anchors.fill: parent }");
  const Node near = Make("Icon", "Picture { width: 50; height: 50 }", world);
  const Node far = Make("Icon", "Picture { width: 50; height: 50 }", world);
  far.SetScale({-1, 1});  // mirrored
  world.SetCamera({.rig = {100, 0, -400}, .distance = 195});
  world.Place(near, {100, 0, -500});
  world.Place(far, {100, 0, -300});
  ExpectNear(near.WorldPosition(), world.ToScreen({100, 0, -500}));
  EXPECT_LT(far.Scale().x, 0);
  EXPECT_GT(near.Scale().y, -far.Scale().x);
  EXPECT_EQ(world.PlaceOf(far), (Vec3{100, 0, -300}));

  world.SetCamera({.rig = {0, 0, -400}, .distance = 0});
  ExpectNear(near.WorldPosition(), world.ToScreen({100, 0, -500}));
  const auto ground = world.ToGround(near.WorldPosition());
  ASSERT_TRUE(ground);
  EXPECT_NEAR(ground->z, -500, 0.1);
}

// The town asks where each of its hundreds of pieces stands every frame: the answer stays right as pieces are placed
// again, go, and come back at an address a gone one had.
TEST_F(NodeMotionTest, EachPlacedNodeKeepsItsOwnPlaceThroughMovesAndLosses) {
  const World world = Make("Town", "WorldLayer { anchors.fill: parent }");
  std::vector<Node> pieces;
  for (int k = 0; k < 40; ++k) {
    pieces.push_back(Make("Icon", "Picture { width: 10; height: 10 }", world));
    world.Place(pieces.back(), {static_cast<float>(k), 0, static_cast<float>(-k)});
  }
  world.Place(pieces[7], {70, 0, -70});
  for (int k : {3, 4, 20}) pieces[k].Destroy();
  Step(1);
  world.SetCamera({.rig = {0, 0, -400}, .distance = 100});
  for (int k = 0; k < 40; ++k) {
    if (!pieces[k]) continue;
    SCOPED_TRACE(k);
    const Vec3 expected = k == 7 ? Vec3{70, 0, -70} : Vec3{static_cast<float>(k), 0, static_cast<float>(-k)};
    EXPECT_EQ(world.PlaceOf(pieces[k]), expected);
    ExpectNear(pieces[k].WorldPosition(), world.ToScreen(expected));
  }
  // New pieces after the losses, some perhaps where the gone ones lived, stand where they are put.
  for (int k = 0; k < 5; ++k) {
    const Node late = Make("Icon", "Picture { width: 10; height: 10 }", world);
    EXPECT_EQ(world.PlaceOf(late), Vec3{}) << "not placed yet";
    world.Place(late, {-1, 0, static_cast<float>(k)});
    EXPECT_EQ(world.PlaceOf(late), (Vec3{-1, 0, static_cast<float>(k)}));
  }
  EXPECT_EQ(world.PlaceOf(pieces[39]), (Vec3{39, 0, -39}));
}

// Most of a town is off the screen while its camera pans: a node that can only draw near its point is left out of
// sight where it stood while a move keeps it far off, is placed once it comes near or the camera rests, and one that
// leaves the screen is placed as it goes.
TEST_F(NodeMotionTest, AMoveLeavesANodeFarOffTheScreenWhereItStoodUntilItComesNear) {
  const World world = Make("Town", "WorldLayer { anchors.fill: parent }");
  const Node shown = Make("Icon", "Picture { width: 10; height: 10 }", world);
  const Node away = Make("Icon", "Picture { width: 10; height: 10 }", world);
  const Node unknown = Make("Icon", "Picture { width: 10; height: 10 }", world);
  world.SetCamera({.rig = {0, 0, 0}});
  world.Place(shown, {0, 0, 0}, 10);
  world.Place(away, {6000, 0, 0}, 10);
  world.Place(unknown, {6000, 0, 0});
  const auto onScreen = [&](const Node& node) { return world.WorldRect().Contains(node.WorldPosition()); };
  ASSERT_TRUE(onScreen(shown));
  ASSERT_FALSE(onScreen(away));
  const Vec2 awayFirst = away.WorldPosition();

  world.SetCamera({.rig = {40, 0, 0}});
  ExpectNear(shown.WorldPosition(), world.ToScreen({0, 0, 0}));
  ExpectNear(unknown.WorldPosition(), world.ToScreen({6000, 0, 0}));
  ExpectNear(away.WorldPosition(), awayFirst);
  EXPECT_FALSE(onScreen(away));

  world.SetCamera({.rig = {6000, 0, 0}});
  EXPECT_TRUE(onScreen(away));
  ExpectNear(away.WorldPosition(), world.ToScreen({6000, 0, 0}));
  EXPECT_FALSE(onScreen(shown));
  // Shown before the move, it is placed as the move takes it away.
  world.SetCamera({.rig = {0, 0, 0}});
  ExpectNear(away.WorldPosition(), world.ToScreen({6000, 0, 0}));
  EXPECT_TRUE(onScreen(shown));

  world.SetCamera({.rig = {-40, 0, 0}, .distance = 60});
  EXPECT_FALSE(onScreen(away));
  EXPECT_TRUE(world.CatchUp());
  ExpectNear(away.WorldPosition(), world.ToScreen({6000, 0, 0}));
  EXPECT_NEAR(away.Scale().x, world.ScaleAt({6000, 0, 0}), 1e-4);
  EXPECT_FALSE(world.CatchUp()) << "nothing is left behind";
  // Placed again without a reach, it keeps the one it was given.
  world.Place(away, {6000, 0, 10});
  world.SetCamera({.rig = {0, 0, 0}});
  EXPECT_TRUE(world.CatchUp());
}

}  // namespace
}  // namespace engine
