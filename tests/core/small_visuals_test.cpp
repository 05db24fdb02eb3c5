// The stepped point bar, GameUtil's picks and shuffles, the spline point, the reward button's pulse, picture loads,
// avatar frames and the sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>

#include "core/assets/asset_loading.h"
#include "core/audio/audio_manager.h"
#include "core/currency/counter_animation.h"
#include "core/helpers/progress_anim.h"
#include "core/helpers/small_helpers.h"
#include "core/hints/board_hints.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "headless_scene.h"
#include "town/map/map_manager.h"
#include "ui/window_registry.h"

namespace core_test {
namespace {

// SetUp finds the parts by these object names. The picture starts with a sprite of its own, so
// that a test can see a load empty it.
constexpr const char* kWidget = R"(
Item {
  ProgressBar { objectName: "bar"; width: 200; height: 30 }
  Label { objectName: "level" }
  Label { objectName: "progress" }
  Picture { objectName: "picture"; width: 100; height: 100; key: "Icon/coin" }
})";

class SmallVisuals : public HeadlessScene {
 protected:
  // The base class sets up the scene first, because the widget is made in it. The handles found
  // here stay usable after the local widget handle is gone.
  void SetUp() override {
    HeadlessScene::SetUp();
    const engine::Node widget = Make("PointWidget", kWidget);
    bar = widget.Find("bar");
    level = widget.Find("level");
    progress = widget.Find("progress");
    picture = widget.Find("picture");
  }

  /// Runs the bar and returns what its callback got.
  std::optional<std::pair<int, int>> Play(int amount, int cost, int step, int lastStep, int laterCost) {
    // Stays empty if the callback never comes, which then fails the comparison. The callback
    // writes to this local, so it has to run before the return; five seconds outlast the few
    // half-second fills that the tests ask for.
    std::optional<std::pair<int, int>> got;
    GameUtil::PlayProgressAnim(
        bar, level, progress, amount, cost, step, lastStep, [laterCost](int) { return laterCost; },
        [&got](int atStep, int left) { got = std::make_pair(atStep, left); });
    Seconds(5);
    return got;
  }

  // Writes the switch straight into the player document instead of going through
  // GameData::ChangeSetting.
  static void Switch(const char* key, bool on) { GameData::PlayerData().Ensure("Setting").Set(key, on); }

  engine::Slider bar;
  engine::Label level;
  engine::Label progress;
  engine::Image picture;
};

TEST_F(SmallVisuals, ThePointBarFillsOncePerStepItPasses) {
  // 30 points do not reach the cost of 50, so the step stays 2 and the bar stands at 30 / 50 =
  // 0.6.
  EXPECT_EQ(Play(30, 50, 2, 5, 50), std::make_pair(2, 30));
  EXPECT_FLOAT_EQ(bar.Value(), 0.6f);
  EXPECT_EQ(progress.GetString("text"), "30/50");

  // 120 points pay for steps 2 and 3 at 50 each and leave 20 at step 4. INT_MAX as the last step
  // means that no end is reached.
  EXPECT_EQ(Play(120, 50, 2, INT_MAX, 50), std::make_pair(4, 20));
  EXPECT_EQ(level.GetString("text"), "4");
  EXPECT_EQ(progress.GetString("text"), "20/50");

  // The last step takes what is left; nothing is passed on.
  EXPECT_EQ(Play(500, 50, 3, 5, 50), std::make_pair(5, 0));
  // Steps 3 and 4 cost 100 of the 500. Step 5 is the last, so the callback gets 0 instead of the
  // other 400, and the label shows "Max" in place of a fraction.
  EXPECT_EQ(level.GetString("text"), "5");
  EXPECT_EQ(progress.GetString("text"), "Max");

  // A step that costs nothing is passed at once, up to one that costs something.
  EXPECT_EQ(Play(10, 0, 0, 9, 40), std::make_pair(1, 10));
}

TEST_F(SmallVisuals, ThePointBarTakesHalfASecondAFill) {
  // An optional tells "not called yet" from a call with step 0.
  std::optional<int> reached;
  GameUtil::PlayProgressAnim(
      bar, level, progress, 100, 50, 0, 9, [](int) { return 50; }, [&reached](int step, int) { reached = step; });
  // 100 points are exactly two fills of 50, one second in all. At 0.9 s the callback must still be
  // out; at 1.6 s it must have come with step 2, since a bar filled exactly counts as passed.
  Seconds(0.9f);
  EXPECT_FALSE(reached);
  Seconds(0.7f);
  EXPECT_EQ(reached, 2);
}

TEST_F(SmallVisuals, ACounterThatShowsNoNumberYetCountsFromTheOldBalance) {
  // Before the main screen has been set up the label holds no number; a grant then counts from the old balance.
  GameData::CounterAnimation counter;
  level.SetText("");
  counter.CountTo(level, 100, 250);
  Seconds(1.05f);
  const int64_t first = std::stoll(level.GetString("text"));
  // A count that began at 0 would fail the lower bound, and one that jumped to its end would fail
  // the upper one.
  EXPECT_GE(first, 100);
  EXPECT_LT(first, 150);
  Seconds(2);
  EXPECT_EQ(level.GetString("text"), "250");

  // Stopped midway, the next count goes on from the number it stood at.
  counter.CountTo(level, 250, 400);
  Seconds(1.75f);
  counter.Stop();
  const int64_t midway = std::stoll(level.GetString("text"));
  EXPECT_GT(midway, 250);
  EXPECT_LT(midway, 400);
  // The label holds a number now, so the old balance of 999 must be ignored. Had it been used, the
  // label would stand far above midway + 20, which is below 420.
  counter.CountTo(level, 999, 500);
  Seconds(1.05f);
  EXPECT_LE(std::stoll(level.GetString("text")), midway + 20);
  Seconds(2);
  EXPECT_EQ(level.GetString("text"), "500");
}

TEST_F(SmallVisuals, APickByThresholdsNeverFallsThroughAFullList) {
  engine::SeedRandom(11);
  std::map<int, int> picks;
  // These are rising thresholds out of 100, not weights as in Utility::GetWeightRandom: 50, 80,
  // 100 give shares of 50, 30 and 20 percent.
  for (int draw = 0; draw < 5000; ++draw) ++picks[GameUtil::GetWeightRandom({50, 80, 100})];
  EXPECT_NEAR(picks[0] / 5000.0, 0.5, 0.03);
  EXPECT_NEAR(picks[1] / 5000.0, 0.3, 0.03);
  EXPECT_NEAR(picks[2] / 5000.0, 0.2, 0.03);
  // Draws above a last threshold below 100 go to the last index too.
  picks.clear();
  for (int draw = 0; draw < 5000; ++draw) ++picks[GameUtil::GetWeightRandom({10, 20})];
  // Index 0 gets the 10 percent below its threshold; index 1 gets its own 10 and the 80 above the
  // last threshold.
  EXPECT_NEAR(picks[1] / 5000.0, 0.9, 0.03);
  EXPECT_EQ(GameUtil::GetWeightRandom({}), -1);
}

TEST_F(SmallVisuals, TheFairShuffleReachesEveryOrderAndTheTownShuffleSwapsTwoAlways) {
  engine::SeedRandom(5);
  std::set<std::vector<int>> orders;
  // Three entries have six orders, so a fair shuffle gives each about 100 times in 600 rounds, and
  // a missing one points to an order that cannot be reached.
  for (int round = 0; round < 600; ++round) {
    std::vector<int> list{1, 2, 3};
    GameUtil::RandomSort(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
  std::vector<int> single{7};
  // With one entry there is nothing to swap, and both shuffles must leave it alone.
  GameUtil::RandomSort(single);
  MapManager::Outoforder(single);
  EXPECT_EQ(single, std::vector<int>{7});

  // With two entries the forced swap has one possible result, the reverse. A fair shuffle would
  // keep the order in about half of the rounds.
  for (int round = 0; round < 20; ++round) {
    std::vector<int> pair{1, 2};
    MapManager::Outoforder(pair);
    EXPECT_EQ(pair, (std::vector<int>{2, 1}));
  }
  std::vector<int> many(8);
  std::iota(many.begin(), many.end(), 0);
  MapManager::Outoforder(many);
  // Sorting the shuffled list must give 0 to 7 back: no entry is lost or doubled.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SmallVisuals, TheSplinePassesThroughItsInnerPoints) {
  const Vec3 p0{0, 0, 0};
  const Vec3 p1{10, 0, 0};
  const Vec3 p2{20, 10, 0};
  const Vec3 p3{30, 10, 5};
  // The curve runs from p1 to p2; the outer points only bend it.
  EXPECT_EQ(GameUtil::CatmullRomPoint(p0, p1, p2, p3, 0), p1);
  EXPECT_EQ(GameUtil::CatmullRomPoint(p0, p1, p2, p3, 1), p2);
  // Halfway, each coordinate is (-p0 + 9 p1 + 9 p2 - p3) / 16. For x that is (90 + 180 - 30) / 16
  // = 15, and for z it is -5 / 16 = -0.3125, so p3 pulls the curve below the plane of the inner
  // points.
  const Vec3 middle = GameUtil::CatmullRomPoint(p0, p1, p2, p3, 0.5f);
  EXPECT_FLOAT_EQ(middle.x, 15);
  EXPECT_FLOAT_EQ(middle.y, 5);
  EXPECT_FLOAT_EQ(middle.z, -0.3125f);
}

TEST_F(SmallVisuals, TheRewardPulseCountsRoundItsLength) {
  std::vector<Vec2> scales;
  // The pulse takes no argument: its frame count is kept between calls, and each call moves it on
  // by one. Index 0 therefore holds count 1, index 60 holds count 0, and index 61 holds count 1
  // again.
  for (int frame = 0; frame < 62; ++frame) scales.push_back(GameUtil::PlayRewardAni());
  // 1, 2, ..., 60, then 0 again: one pulse is 61 frames.
  EXPECT_EQ(scales[59], (Vec2{1, 1}));
  EXPECT_EQ(scales[60], (Vec2{1, 1}));
  EXPECT_EQ(scales[61], scales[0]);
  EXPECT_GT(scales[8].x, 1);
}

TEST_F(SmallVisuals, APictureLoadEmptiesTheImageAndShowsTheOverlayUntilItEnds) {
  engine::Owner loader;
  engine::Start(&loader, GameUtil::LoadPicture(picture, "Piece/101"));
  // No frame has run yet: starting the load is enough to clear the old sprite and show the
  // overlay.
  EXPECT_EQ(picture.GetSprite(), "");
  EXPECT_TRUE(LoadingPage::IsLoadingShown());
  Frames(2);
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  EXPECT_EQ(picture.GetSprite(), "Piece/101");

  // A key that names no picture leaves the image empty and the overlay hidden.
  engine::Start(&loader, GameUtil::LoadPicture(picture, "Card/999999"));
  Frames(2);
  EXPECT_EQ(picture.GetSprite(), "");
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
}

TEST_F(SmallVisuals, AGenericLoadReportsCompletionFirst) {
  std::vector<std::string> calls;
  engine::Owner loader;
  // Both loads start before a frame runs. The completion callback comes for the failed load as
  // well, so it says only that a load ended, not that it worked.
  for (const char* key : {"Icon/gem", "Nothing/here"}) {
    engine::Start(&loader, GameUtil::LoadResourceFromADB(
                               key, [&calls] { calls.push_back("complete"); },
                               [&calls](const engine::Sprite& sprite) { calls.push_back("success " + sprite); },
                               [&calls] { calls.push_back("fail"); }));
  }
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "success Icon/gem", "complete", "fail"}));
}

TEST_F(SmallVisuals, EveryFrameThatTheGameAsksForExists) {
  // "none" is an entry of its own, the first in the list, and not a null result.
  const GameUtil::AvatarFrame* none = GameUtil::GetAvatarFrame("none");
  ASSERT_TRUE(none);
  EXPECT_EQ(none, &GameUtil::AvatarFrames().front());
  for (const char* id : {"activity_1", "season_1_1", "season_1_2", "season_1_3", "season_3_3"}) {
    const GameUtil::AvatarFrame* frame = GameUtil::GetAvatarFrame(id);
    ASSERT_TRUE(frame) << id;
    EXPECT_TRUE(engine::HasPicture(frame->sprite)) << id;
  }
  // Ids are matched by case, and an unknown one gives null, which a caller has to check for.
  EXPECT_EQ(GameUtil::GetAvatarFrame("Activity_1"), nullptr);
  for (const engine::Sprite& avatar : GameUtil::Avatars()) EXPECT_TRUE(engine::HasPicture(avatar)) << avatar;
}

TEST_F(SmallVisuals, EffectsAreNeitherLoadedNorPlayedWhileSoundIsOff) {
  // Taking the sounds also empties the list, so whatever was played before does not count.
  engine::TakePlayedSounds();
  Switch(GameData::kSoundSetting, false);
  AudioManager::PlaySound("SfxButtonClick");
  // These frames give a clip that was wrongly loaded the time to play.
  Frames(2);
  EXPECT_EQ(engine::TakePlayedSounds(), std::vector<std::string>{});

  // The wait for a frame below also proves that the silent call loaded nothing: with the clip
  // loaded, this call would play at once.
  Switch(GameData::kSoundSetting, true);
  AudioManager::PlaySound("SfxButtonClick");
  // A clip's first use plays on the next frame; once loaded, in the same one.
  EXPECT_EQ(engine::TakePlayedSounds(), std::vector<std::string>{});
  Frames(1);
  EXPECT_EQ(engine::TakePlayedSounds(), std::vector<std::string>{"SfxButtonClick"});
  AudioManager::PlaySound("SfxButtonClick");
  EXPECT_EQ(engine::TakePlayedSounds(), std::vector<std::string>{"SfxButtonClick"});
}

TEST_F(SmallVisuals, MusicStartsMutedWhenItIsOffAndSwitchesTracks) {
  engine::TakePlayedSounds();
  // The switches are set before Init, which takes the mute state of the channels from them.
  Switch(GameData::kMusicSetting, false);
  Switch(GameData::kSoundSetting, true);
  AudioManager::Init();
  Frames(1);
  EXPECT_TRUE(engine::IsMuted(engine::Channel::kMusic));
  EXPECT_FALSE(engine::IsMuted(engine::Channel::kEffects));
  // A page's own music, then the game's again.
  constexpr const char* kPageBgm = "bgmMusicFestival";
  AudioManager::PlayBgm(kPageBgm);
  Frames(1);
  AudioManager::PlayBgm(AudioManager::kBgm);
  // Muted music is still started, so all three changes of track are listed, in order. The last
  // needs no frame, because its clip was loaded by Init.
  EXPECT_EQ(engine::TakePlayedSounds(), (std::vector<std::string>{AudioManager::kBgm, kPageBgm, AudioManager::kBgm}));
}

}  // namespace
}  // namespace core_test
