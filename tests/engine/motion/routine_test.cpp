/*
 * Runs small coroutines under an owner and checks on which frame each one goes on. Start runs a
 * routine up to its first wait at once and frame steps run the rest, so `notes` is a log of what
 * ran and in what order. FramesUntil turns that log into a frame count. A frame is a sixtieth of a
 * second of game time, so 0.3 s is 18 frames.
 */
#include "engine/motion/routine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/motion/motion_fixture.h"

namespace engine {
namespace {

class RoutineTest : public testing::MotionTest {
 protected:
  // Routines are member functions with parameters by value, as the game writes them.
  Routine Waits(float seconds) {
    notes.push_back("begin");
    co_await Seconds(seconds);
    notes.push_back("end");
  }
  Routine CountFrames(int count) {
    co_await Frames(count);
    notes.push_back("frames");
  }
  Routine Child(bool fail) {
    co_await NextFrame();
    if (fail) throw std::runtime_error("child failed");
    notes.push_back("child");
  }
  Routine Parent(bool fail) {
    co_await Child(fail);
    notes.push_back("parent");
  }
  Routine Catching() {
    try {
      co_await Child(true);
    } catch (const std::runtime_error&) {
      notes.push_back("caught");
    }
  }
  Routine Quits() {
    notes.push_back("before");
    // Ends the running routine along with the owner's others, so the wait below is never resumed.
    StopRoutines(&owner);
    notes.push_back("after");  // the call that stops goes on to its end
    co_await NextFrame();
    notes.push_back("resumed");
  }
  Routine WaitsFor(Tween tween) {
    co_await Finished(tween);
    notes.push_back("tween");
  }
  Routine Polls() {
    // A named local lives in the coroutine's frame, so the condition is still there each time the
    // wait asks it.
    auto ready = [this] { return flag; };
    co_await Until(ready);
    notes.push_back("flag");
  }

  // Steps until `note` is in the log and returns how many steps that took: 0 if it was there
  // already, -1 if 1000 steps did not bring it. Clear `notes` before waiting for a text again, or
  // the old entry answers at once.
  int64_t FramesUntil(const std::string& note) {
    for (int64_t frame = 0; frame < 1000; ++frame) {
      if (std::find(notes.begin(), notes.end(), note) != notes.end()) return frame;
      Step();
    }
    return -1;
  }

  std::vector<std::string> notes;
  bool flag = false;
};

TEST_F(RoutineTest, SecondsCountGameTimeExactlyAndFramesGoOnWhenItStops) {
  Start(&owner, Waits(0.3f));
  EXPECT_EQ(notes, std::vector<std::string>{"begin"});
  EXPECT_EQ(FramesUntil("end"), 18);

  notes.clear();
  // At time scale 0 the 0.1 s wait stands still through the 41 counted frames and the 100 after
  // them, and then still needs its full 6.
  SetTimeScale(0);
  Start(&owner, Waits(0.1f));
  Start(&owner, CountFrames(41));
  EXPECT_EQ(FramesUntil("frames"), 41);
  Step(100);
  EXPECT_EQ(notes, (std::vector<std::string>{"begin", "frames"}));
  SetTimeScale(1);
  EXPECT_EQ(FramesUntil("end"), 6);
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastAFrame) {
  Start(&owner, CountFrames(0));
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(FramesUntil("frames"), 1);
  notes.clear();
  Start(&owner, Waits(0));
  EXPECT_EQ(FramesUntil("end"), 1);
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideAndPassTheirFaultsUp) {
  Start(&owner, Parent(false));
  EXPECT_EQ(FramesUntil("parent"), 1);
  EXPECT_EQ(notes, (std::vector<std::string>{"child", "parent"}));

  notes.clear();
  Start(&owner, Catching());
  EXPECT_EQ(FramesUntil("caught"), 1);

  notes.clear();
  Start(&owner, Parent(true));
  Step(3);
  EXPECT_TRUE(notes.empty());
  // Taking the errors also empties the log, which TearDown expects to hold none.
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("child failed"), std::string::npos);
}

TEST_F(RoutineTest, StoppingFromInsideFinishesTheCallAndNeverResumes) {
  Owner other;
  Start(&other, CountFrames(2));
  Start(&owner, CountFrames(2));
  Start(&owner, Quits());
  EXPECT_EQ(notes, (std::vector<std::string>{"before", "after"}));
  Step(5);
  EXPECT_EQ(notes, (std::vector<std::string>{"before", "after", "frames"}));  // only the other owner's
}

TEST_F(RoutineTest, AnOwnersEndEndsItsRoutines) {
  Start(&owner, Waits(0.1f));
  owner.EndScope();
  Step(60);
  EXPECT_EQ(notes, std::vector<std::string>{"begin"});

  // A run's end too, with its frames gone.
  Start(&owner, Waits(0.1f));
  ResetRunState();
  Step(60);
  // The two entries are the two begins: neither wait came to its end.
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(RoutineTest, WaitsForTweensAndConditions) {
  Start(&owner, WaitsFor(After(&owner, 0.5f, [] {})));
  Start(&owner, Polls());
  EXPECT_EQ(FramesUntil("tween"), 31);  // the tween ends in the animation step after routines have run
  Step(10);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "flag"), 0);
  flag = true;
  EXPECT_EQ(FramesUntil("flag"), 1);

  // A killed tween ends the wait as well.
  notes.clear();
  // Left alone, this tween would hold the routine for 600 frames.
  const Tween killed = After(&owner, 10, [] {});
  Start(&owner, WaitsFor(killed));
  killed.Kill();
  EXPECT_EQ(FramesUntil("tween"), 1);
}

}  // namespace
}  // namespace engine
