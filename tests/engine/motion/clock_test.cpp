#include "engine/motion/clock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/motion/motion_fixture.h"

namespace engine {
namespace {

using testing::MotionTest;

class ClockTest : public MotionTest {
 protected:
  void Record(Phase phase, std::string name) {
    On(phase).Add(&owner, [this, name] { seen.push_back(name); });
  }
  std::vector<std::string> seen;
};

TEST_F(ClockTest, RunsThePhasesInOrderAndTicksOnceASecond) {
  Record(Phase::kSend, "send");
  Record(Phase::kDeliver, "deliver");
  Record(Phase::kLate, "late");
  Record(Phase::kTick, "tick");
  Record(Phase::kCommit, "commit");
  Record(Phase::kAnimate, "animate");
  Record(Phase::kUpdate, "update");
  Record(Phase::kInput, "input");

  Step(59);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "tick"), 0);
  seen.clear();
  Step();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"deliver", "input", "tick", "update", "animate", "late", "commit", "send"}));
  Step(60);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "tick"), 2);
  EXPECT_EQ(FrameCount(), 120);
  EXPECT_DOUBLE_EQ(GameSeconds(), 2);
}

TEST_F(ClockTest, TimeScaleStopsGameTimeAndTicksButNotFrames) {
  int ticks = 0;
  On(Phase::kTick).Add(&owner, [&] { ++ticks; });
  SetTimeScale(0);
  Step(200);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(FrameCount(), 200);
  EXPECT_EQ(GameSeconds(), 0);
  EXPECT_EQ(DeltaSeconds(), 0);

  SetTimeScale(2);
  Step(30);
  EXPECT_EQ(ticks, 1);
  EXPECT_FLOAT_EQ(DeltaSeconds(), 2 * kFrameSeconds);

  // Nonsense is taken as a stop, never as running backwards.
  for (float bad : {-1.f, std::nanf("")}) {
    SetTimeScale(bad);
    EXPECT_EQ(TimeScale(), 0);
  }
}

TEST_F(ClockTest, ARunEndsItsSubscriptionsAndBeginsAtZero) {
  Record(Phase::kUpdate, "update");
  SetTimeScale(0.5f);
  Step(10);
  ResetRunState();
  Step();
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(FrameCount(), 1);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(ClockTest, SteppedDeviceTimeFollowsFramesAcrossRunsWhateverTheTimeScale) {
  UseSteppedClock(1'700'000'000);
  EXPECT_TRUE(IsSteppedClock());
  int settles = 0;
  On(Phase::kSettle).Add(&owner, [&] { ++settles; });
  SetTimeScale(0);
  Step(119);
  EXPECT_EQ(DeviceTime(), 1'700'000'001);
  Step();
  EXPECT_EQ(DeviceTime(), 1'700'000'002);
  EXPECT_EQ(settles, 120);

  ResetRunState();
  Step(60);
  EXPECT_EQ(DeviceTime(), 1'700'000'003);

  // A day passes while the game is closed.
  SetDeviceTime(1'700'086'400);
  Step(60);
  EXPECT_EQ(DeviceTime(), 1'700'086'401);
}

}  // namespace
}  // namespace engine
