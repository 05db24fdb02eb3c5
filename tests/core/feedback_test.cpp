// Floating tips and fly-ins: what they show, how long they last, what they sound like, and a recall in mid-flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/feedback/game_util.h"
#include "core/feedback/game_util_scene.h"
#include "core/pool/object_pool.h"
#include "engine/audio/audio.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "headless_scene.h"

namespace core_test {
namespace {

// The flights only need nodes to aim at; the object names let SetUp find them.
constexpr const char* kHud = R"(
Item {
  anchors.fill: parent
  Item { objectName: "coinBar"; x: 100; y: 60; width: 80; height: 80 }
  Item { objectName: "counter"; x: 500; y: 60; width: 80; height: 80 }
})";

// Builds two fresh targets for each test. Time moves only through Frames and Seconds, so a test
// can look at a flight at a chosen moment.
class Feedback : public HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    const engine::Node hud = Make("FeedbackHud", kHud);
    coinBar = hud.Find("coinBar");
    counter = hud.Find("counter");
    // Taking the sounds also empties the list, so a test counts only its own.
    engine::TakePlayedSounds();
  }

  // An icon that has landed is switched off and waits in the pool, so the active state is counted
  // and not the number of children.
  static int Shown(const engine::Node& panel) {
    const std::vector<engine::Node> children = panel.Children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const engine::Node& child) { return child.Active(); }));
  }
  static int Count(const std::vector<std::string>& sounds, const std::string& key) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), key));
  }

  engine::Node coinBar;
  engine::Node counter;
};

TEST_F(Feedback, TwoTipsShowSideBySideAndEachGoesAfterItsTime) {
  GameUtil::ShowTip("棋盘已满", {375, 700}, GameUtil::kTipFontSize);
  GameUtil::ShowTip("充能", {375, 500}, GameUtil::kTipFontSize);
  const engine::Node panel = GameUtil::Scene::Get()->tipPanel;
  // Both tips still show after 1.2 seconds and both are gone after 1.4, so a tip's life ends
  // between the two.
  Seconds(1.2f);
  EXPECT_EQ(Shown(panel), 2);
  Seconds(0.2f);
  EXPECT_EQ(Shown(panel), 0);
  EXPECT_EQ(ObjectPool::WaitingCount("slotTip"), 2);
}

TEST_F(Feedback, AFeaturesOwnBadgeComesFromItsLayoutAndAMissingOneShowsNothing) {
  Make("FeedbackOwnBadge", R"(Item { Template { objectName: "ownBadge"; Caption { text: "+1" } } })");
  const engine::Node panel = GameUtil::Scene::Get()->tipPanel;
  // The two calls that name a known layout and template show a badge each; an unknown layout or an
  // unknown template shows none, which makes the 2 below.
  GameUtil::ShowOwnBadgeTip({"FeedbackOwnBadge", "ownBadge"}, {375, 500});
  GameUtil::ShowOwnBadgeTip({"FeedbackOwnBadge", "ownBadge"}, {375, 600});
  GameUtil::ShowOwnBadgeTip({"NoSuchLayout", "ownBadge"}, {375, 700});
  GameUtil::ShowOwnBadgeTip({"FeedbackOwnBadge", "noSuchTemplate"}, {375, 700});
  EXPECT_EQ(Shown(panel), 2);
  Seconds(0.7f);
  EXPECT_EQ(Shown(panel), 0);
  EXPECT_EQ(ObjectPool::WaitingCount("ownBadge"), 2);

  // A point that cannot be shown still ends its routine, so that what waits for it goes on.
  bool done = false;
  engine::Owner waiter;
  // The target and the flag come in as parameters and not as captures: a coroutine keeps its
  // parameters in its own frame, but captures live in the lambda object, which may be gone when it
  // resumes.
  const auto lost = [](engine::Node target, bool* done) -> engine::Routine {
    engine::Routine flight = GameUtil::ShowOwnPointAni({"NoSuchLayout", "ownPoint"}, {375, 700}, target, "+1", 0);
    co_await flight;
    *done = true;
  };
  engine::Start(&waiter, lost(coinBar, &done));
  Frames(2);
  EXPECT_TRUE(done);
  // A missing layout or template is an ordinary case here and must not be logged as an error.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Feedback, NineCoinsSoundNineTimesAndLandOneAfterAnother) {
  const engine::Sprite coin = GameUtil::Pictures().coinFrames.front();
  // The index delays the landing, not the showing: all nine are active before a single frame has
  // been stepped.
  for (int index = 0; index < 9; ++index) GameUtil::ShowCollectAni(coin, {375, 700}, coinBar, index, 1);
  const GameUtil::Scene& scene = *GameUtil::Scene::Get();
  EXPECT_EQ(Shown(scene.collectPanel), 9);
  Seconds(1.0f);
  // The first has landed, the last is still on its way.
  EXPECT_GT(Shown(scene.collectPanel), 0);
  EXPECT_LT(Shown(scene.collectPanel), 9);
  Seconds(0.5f);
  EXPECT_EQ(Shown(scene.collectPanel), 0);
  EXPECT_EQ(Count(engine::TakePlayedSounds(), "SfxCoinHud"), 9);
  EXPECT_EQ(ObjectPool::WaitingCount("CollectChess"), 9);
  Seconds(2);
  // Landings pulse the target; however the nine pulses overlap, it must rest at exactly 1 again
  // and not keep a part of them.
  EXPECT_EQ(coinBar.Scale(), (Vec2{1, 1}));
}

// The index modulo five picks the effect: 0, 1 and 2 play the three animations, 3 and 4 play none.
// Index 7 leaves 2 and so plays the third.
TEST_F(Feedback, TheFirstThreeOfEveryFiveIconsSparkle) {
  const char* const expected[] = {"jinbifeiru", "jinbifeiru2", "jinbifeiru3", "", "",
                                  "jinbifeiru", "jinbifeiru2", "jinbifeiru3", "", ""};
  const GameUtil::Scene& scene = *GameUtil::Scene::Get();
  const engine::Sprite coin = GameUtil::Pictures().coinFrames.front();
  for (int index = 0; index < 10; ++index) {
    GameUtil::ShowCollectAni(coin, {375, 700}, coinBar, index, 1);
    // A higher index lands later, so the wait grows with it: index 4 waits 0.8 + 0.3 = 1.1
    // seconds. The two extra frames let the effect begin.
    Seconds(0.8f + 0.075f * index);
    Frames(2);
    std::string playing;
    for (const engine::Node& child : scene.collectEffectPanel.Children()) {
      if (child.Active()) playing = engine::Skeleton(child).Playing();
    }
    EXPECT_EQ(playing, expected[index]) << "index " << index;
    // Lets the effect end, so the next round does not find this one still active.
    Seconds(1);
  }
}

TEST_F(Feedback, EachPictureHasItsScaleAndItsSound) {
  const GameUtil::Art& art = GameUtil::Pictures();
  struct Case {
    engine::Sprite picture;
    float size;
    float scale;
    const char* sound;
  };
  // The size passed in is not always the scale shown: a gem at 1.6 comes out at 0.8 and a coin at
  // 1.6 at 1, while the others keep their 1.25.
  for (const Case& with :
       {Case{art.gemFrames.front(), 1.6f, 0.8f, "SfxGemHud"}, Case{art.coinFrames.front(), 1.6f, 1, "SfxCoinHud"},
        Case{art.energyIcon, 1.25f, 1.25f, "SfxEnergyReplenish"}, Case{art.expIcon, 1.25f, 1.25f, "SfxExperienceHud"},
        Case{"Piece/3610", 1.25f, 1.25f, "SfxCoinHud"}}) {
    GameUtil::ShowCollectAni(with.picture, {375, 700}, counter, 0, with.size);
    engine::Node icon;
    // The icons of earlier rounds have landed and are inactive, so the active child is this
    // round's.
    for (const engine::Node& child : GameUtil::Scene::Get()->collectPanel.Children()) {
      if (child.Active()) icon = child;
    }
    ASSERT_TRUE(icon) << with.picture;
    EXPECT_FLOAT_EQ(icon.Scale().x, with.scale) << with.picture;
    Seconds(1);
    // Compares the whole list, so a second sound for the same icon fails as well as a wrong one.
    EXPECT_EQ(engine::TakePlayedSounds(), std::vector<std::string>{with.sound}) << with.picture;
  }
}

// Nine flights of five kinds are in the air when the recall comes. It has to hand every icon back,
// run the arrival callbacks and let a routine that awaits a flight go on.
TEST_F(Feedback, ARecallReturnsEveryIconOnceAndFinishesWhatWaitsForIt) {
  const engine::Sprite coin = GameUtil::Pictures().coinFrames.front();
  int arrived = 0;
  for (int index = 0; index < 5; ++index) GameUtil::ShowCollectAni(coin, {375, 700}, coinBar, index, 1);
  GameUtil::ShowRewardToolAni("Piece/101", 1, {375, 700}, {600, 1200}, [&arrived] { ++arrived; });
  GameUtil::ShowGiftToolAni("Piece/5200", 1, {375, 700}, counter, [&arrived] { ++arrived; });
  // A feature's own point, from its own layout.
  Make("FeedbackOwnPoint", R"(Item { Template { objectName: "ownPoint"; Caption { objectName: "text" } } })");
  bool flowerDone = false;
  engine::Owner waiter;
  const auto flower = [](engine::Node target, bool* done) -> engine::Routine {
    engine::Routine flight = GameUtil::ShowOwnPointAni({"FeedbackOwnPoint", "ownPoint"}, {375, 700}, target, "+3", 1);
    co_await flight;
    *done = true;
  };
  engine::Start(&waiter, flower(counter, &flowerDone));
  engine::Owner mover;
  engine::Start(&mover, GameUtil::ShowSpecialOrderAni("Piece/5300", {375, 700}, counter));
  // Long enough for the flights to be under way, too short for a coin to land.
  Seconds(0.2f);

  GameUtil::StopCollectAni();
  const GameUtil::Scene& scene = *GameUtil::Scene::Get();
  EXPECT_EQ(Shown(scene.collectPanel), 0);
  // Both callbacks have run by the time StopCollectAni returns, as no frame is stepped in between;
  // the awaiting routine is given two frames to resume.
  EXPECT_EQ(arrived, 2);
  Frames(2);
  EXPECT_TRUE(flowerDone);

  // The flights' own ends come and go without returning anything a second time.
  Seconds(2);
  // The five coins, the reward, the gift and the story order share this pool, 5 + 1 + 1 + 1 = 8,
  // while the feature's own point waits under its template's name. A higher count would mean an
  // icon was returned twice.
  EXPECT_EQ(ObjectPool::WaitingCount("CollectChess"), 8);
  EXPECT_EQ(ObjectPool::WaitingCount("ownPoint"), 1);
  EXPECT_EQ(arrived, 2);
  // A recalled coin does not land, so it makes no sound.
  EXPECT_EQ(Count(engine::TakePlayedSounds(), "SfxCoinHud"), 0);
}

TEST_F(Feedback, AnOverflowWithoutPictureRisesLessAndLeavesTheTargetAlone) {
  for (const engine::Sprite& picture : {engine::Sprite(), engine::Sprite("Piece/2300")}) {
    counter.SetScale(1);
    GameUtil::ShowOverflowRewardAni(picture, {375, 700}, counter);
    engine::Node icon;
    for (const engine::Node& child : GameUtil::Scene::Get()->collectPanel.Children()) {
      if (child.Active()) icon = child;
    }
    ASSERT_TRUE(icon);
    Seconds(0.8f);
    // Both start at y 700; after 0.8 seconds the one without a picture stands near 750 and the one
    // with a picture near 900.
    EXPECT_NEAR(icon.WorldPosition().y, 700 + (picture.empty() ? 50 : 200), 1) << picture;
    Seconds(0.7f);
    EXPECT_FALSE(icon.Active());
    // A picture's landing pulses the target, which then rests again.
    if (!picture.empty()) {
      EXPECT_GT(counter.Scale().x, 1);
    }
    Seconds(0.5f);
    EXPECT_EQ(counter.Scale(), (Vec2{1, 1}));
  }
}

TEST_F(Feedback, TheStoryOrdersRewardFollowsItsTargetAndArrivesOnItsLastStep) {
  engine::Owner mover;
  engine::Start(&mover, GameUtil::ShowSpecialOrderAni("Piece/5300", {100, 100}, counter));
  Seconds(0.5f);
  // Moves the target in mid-flight. An end point fixed at the start would take the icon to the old
  // place.
  counter.SetWorldPosition({600, 1300});
  engine::Node icon;
  for (const engine::Node& child : GameUtil::Scene::Get()->collectPanel.Children()) {
    if (child.Active()) icon = child;
  }
  ASSERT_TRUE(icon);
  int framesAtTarget = 0;
  // The limit of 60 frames ends the loop even if the icon never goes, so the test fails and does
  // not hang.
  for (int frame = 0; frame < 60 && icon.Active(); ++frame) {
    const Vec2 at = icon.WorldPosition();
    // Within one unit on both axes counts as arrived. Exactly one such frame means the icon
    // reaches the target on its last step and is gone on the next.
    if (std::abs(at.x - 600) < 1 && std::abs(at.y - 1300) < 1) ++framesAtTarget;
    Frames(1);
  }
  EXPECT_FALSE(icon.Active());
  EXPECT_EQ(framesAtTarget, 1);
}

}  // namespace
}  // namespace core_test
