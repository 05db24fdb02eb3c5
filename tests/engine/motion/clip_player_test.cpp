/*
 * Drives a ClipPlayer by hand over a rig that only records what it is given. Advance moves the
 * time on; the player then poses the rig and reports events and finished passes. The fixture's
 * handlers and the Note callbacks all write to one list, so a single comparison checks both what
 * was called and in which order.
 */
#include "engine/motion/clip_player.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/motion/motion_fixture.h"

namespace engine::detail {
namespace {

// Keeps the last value of each track under "part.property", so a test can read the pose that the
// player left.
class FakeRig final : public ClipRig {
 public:
  void Apply(const ClipTrack& track, const ClipValue& value) override {
    pose[track.part + "." + track.property] = value;
  }
  // Emptying the pose makes a value left over from an earlier clip show up as missing.
  void Restore() override {
    pose.clear();
    ++restores;
  }
  // Gives -1 for a track that was never posed, which Rise's range of 0 to 10 cannot produce. A
  // text track makes std::get throw.
  double Number(const std::string& track) const {
    const auto found = pose.find(track);
    return found == pose.end() ? -1 : std::get<double>(found->second);
  }

  std::map<std::string, ClipValue> pose;
  int restores = 0;
};

// The root climbs evenly from 0 to 10 over the clip, so y tells the time: 5 is halfway. The face
// switches at half time.
Clip Rise(float seconds, std::vector<ClipEventMark> events = {}) {
  return Clip{.name = "rise",
              .seconds = seconds,
              .events = std::move(events),
              .tracks = {{.part = "root", .property = "y", .keys = {{0, 0.0}, {seconds, 10.0, Ease::kLinear}}},
                         {.part = "face", .property = "mood", .keys = {{0, "calm"}, {seconds / 2, "glad"}}}}};
}

class ClipPlayerTest : public engine::testing::MotionTest {
 protected:
  ClipPlayerTest() {
    player.completed.Add(&owner, [this](const std::string& name) { notes.push_back("completed " + name); });
    player.events.Add(&owner, [this](const std::string& name) { notes.push_back("event " + name); });
  }
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  FakeRig rig;
  // Declared after the rig, since the player is built on a reference to it.
  ClipPlayer player{rig};
  std::vector<std::string> notes;
};

TEST_F(ClipPlayerTest, SamplesBlendNumbersAndSwitchTexts) {
  const Clip clip = Rise(1);
  // Times outside the keys are held to the nearest one: -1 gives the first value, 9 the last.
  EXPECT_EQ(clip.tracks[0].Sample(-1), ClipValue(0.0));
  EXPECT_EQ(clip.tracks[0].Sample(0.25f), ClipValue(2.5));
  EXPECT_EQ(clip.tracks[0].Sample(9), ClipValue(10.0));
  EXPECT_EQ(clip.tracks[1].Sample(0.49f), ClipValue(std::string("calm")));
  EXPECT_EQ(clip.tracks[1].Sample(0.5f), ClipValue(std::string("glad")));
  // The ease of the key that is being approached shapes the way to it.
  const ClipTrack eased{.part = "root", .property = "x", .keys = {{0, 0.0}, {1, 1.0, Ease::kInQuad}}};
  EXPECT_NEAR(std::get<double>(eased.Sample(0.5f)), 0.25, 1e-6);
}

TEST_F(ClipPlayerTest, PlaysOnceCompletesOnceAndHoldsItsLastPose) {
  const Clip clip = Rise(1, {{0, "begin"}, {0.5f, "half"}});
  player.Play("rise", &clip, Loop::kOnce, Note("done"));
  EXPECT_EQ(rig.Number("root.y"), 0);  // posed at once
  EXPECT_EQ(player.Playing(), "rise");
  player.Advance(0.5);
  EXPECT_DOUBLE_EQ(rig.Number("root.y"), 5);
  EXPECT_EQ(rig.pose["face.mood"], ClipValue(std::string("glad")));
  // This ends at 1.1 of 1 second. The pose stays at 10, and the further step reports nothing more.
  player.Advance(0.6);
  player.Advance(1);
  EXPECT_EQ(rig.Number("root.y"), 10);
  EXPECT_EQ(player.Playing(), "");
  // Subscribers to completed hear of the end before the callback given to Play.
  EXPECT_EQ(notes, (std::vector<std::string>{"event begin", "event half", "completed rise", "done"}));
}

TEST_F(ClipPlayerTest, LoopsCompleteEveryPassAndAQueuedClipWaitsForThePassToEnd) {
  const Clip loop = Rise(1, {{0.5f, "step"}});
  Clip other = Rise(0.5f);
  other.name = "other";
  player.Play("walk", &loop, Loop::kForever, Note("done"));
  // Crosses the ends at 1 and 2 and stops 0.25 into the third pass, hence 2.5. The callback runs
  // after the first pass only, while completed is raised for both.
  player.Advance(2.25);
  EXPECT_NEAR(rig.Number("root.y"), 2.5, 1e-9);
  EXPECT_EQ(notes, (std::vector<std::string>{"event step", "completed walk", "done", "event step", "completed walk"}));

  notes.clear();
  player.Queue("other", &other, Loop::kOnce, 0.25f);
  player.Advance(0.5);  // the walk's third pass ends at 0.75 in
  EXPECT_EQ(player.Playing(), "walk");
  player.Advance(0.5);  // then a quarter second's pause, and "other" begins
  EXPECT_EQ(player.Playing(), "other");
  EXPECT_EQ(rig.restores, 2);  // once for "walk", once for "other"
  EXPECT_NEAR(rig.Number("root.y"), 0, 1e-9);
  player.Advance(0.5);
  EXPECT_EQ(notes, (std::vector<std::string>{"event step", "completed walk", "completed other"}));
  EXPECT_TRUE(player.Idle());
}

TEST_F(ClipPlayerTest, ReplacingOrClearingDropsTheCallbackAndTheQueue) {
  const Clip clip = Rise(1);
  player.Play("rise", &clip, Loop::kOnce, Note("first done"));
  player.Queue("rise", &clip, Loop::kForever, 0);
  player.Advance(0.5);
  // Drops both the first callback and the queued loop. The next half second leaves this play
  // unfinished too, so Clear finds its callback still waiting.
  player.Play("rise", &clip, Loop::kOnce, Note("second done"));
  player.Advance(0.5);
  player.Clear();
  EXPECT_TRUE(rig.pose.empty());
  player.Advance(5);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(player.Idle());
}

TEST_F(ClipPlayerTest, AMissingClipCompletesAtTheNextStep) {
  player.Play("missing", nullptr, Loop::kOnce, Note("done"));
  // Play itself must not call back; even a step of zero seconds is enough to do so.
  EXPECT_TRUE(notes.empty());
  player.Advance(0);
  EXPECT_EQ(notes, (std::vector<std::string>{"completed missing", "done"}));
  // Looped, it completes once a step and never holds the frame up.
  notes.clear();
  player.Play("missing", nullptr, Loop::kForever, {});
  player.Advance(kFrameSeconds);
  player.Advance(kFrameSeconds);
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(ClipPlayerTest, HandlersMayLeaveOrReplaceWhilePassesEnd) {
  const Clip clip = Rise(0.5f);
  Subscription once = 0;
  // The handler captures the subscription by reference, because Add returns its value only after
  // the lambda has been made.
  once = player.completed.Add(&owner, [&](const std::string&) {
    notes.push_back("once");
    player.completed.Remove(once);
  });
  // The first pass notes "once", which then removes itself, and the callback starts a single play
  // from within the player's own step. The second half second ends that play, so "replaced" comes
  // without another "once".
  player.Play("rise", &clip, Loop::kForever, [&] { player.Play("rise", &clip, Loop::kOnce, Note("replaced")); });
  player.Advance(0.5);
  player.Advance(0.5);
  EXPECT_EQ(notes, (std::vector<std::string>{"completed rise", "once", "completed rise", "replaced"}));
  EXPECT_TRUE(player.Idle());
}

}  // namespace
}  // namespace engine::detail
