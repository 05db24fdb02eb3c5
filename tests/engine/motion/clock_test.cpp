/*
 * Steps the frame clock by hand and checks phases, game time, device time and Qt's animations
 * against it. Sixty steps make one second. Game time and ticks follow the time scale, while the
 * frame count and the stepped device time do not. ResetRunState begins a new run with fresh
 * subscriptions, frames and scale, but device time goes on.
 */
#include "engine/motion/clock.h"

#include <QGuiApplication>
#include <QVariantAnimation>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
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
  // Subscribed in a mixed order on purpose of the check: the sequence seen must come from the
  // phases, not from who subscribed first.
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
  // Clears the first 59 frames, so the list compared below holds the 60th alone, the one with the
  // tick.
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
  // At double speed 30 frames make one game second, so exactly one tick.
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
  // The recorder is dropped with the run: the step after it adds no eleventh entry, and the frame
  // count begins again.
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
  // 119 frames hold one whole second and the 120th completes the next; device time counts whole
  // seconds only.
  Step(119);
  EXPECT_EQ(DeviceTime(), 1'700'000'001);
  Step();
  EXPECT_EQ(DeviceTime(), 1'700'000'002);
  EXPECT_EQ(settles, 120);

  ResetRunState();
  // Two seconds from the earlier run and one from these 60 frames make three.
  Step(60);
  EXPECT_EQ(DeviceTime(), 1'700'000'003);

  // A day passes while the game is closed.
  SetDeviceTime(1'700'086'400);
  // Seconds count from the newly set time, so the frames stepped before it add nothing.
  Step(60);
  EXPECT_EQ(DeviceTime(), 1'700'086'401);
}

// The local backend's threads read the device's time while the game's thread steps it and sets it anew. A read must
// never see a new set time beside the old frames since (a second too late, then back again).
TEST_F(ClockTest, SteppedDeviceTimeReadFromAnotherThreadNeverGoesBack) {
  constexpr int64_t kStart = 1'700'000'000;
  UseSteppedClock(kStart);
  std::atomic<bool> done = false;
  std::atomic<int64_t> backwards = 0;
  std::thread reader([&] {
    int64_t last = DeviceTime();
    while (!done) {
      const int64_t now = DeviceTime();
      if (now < last) ++backwards;
      last = now;
    }
  });
  for (int64_t set = 1; set <= 400; ++set) {
    // 61 frames raise the time by one second, and the set that follows raises it by one more. Thus
    // time only climbs, by two a round and 800 in all, and any drop the reader sees is a torn
    // read.
    Step(61);
    SetDeviceTime(kStart + 2 * set);
  }
  done = true;
  // Joined before the count is checked, and before the locals that the thread uses go out of
  // scope.
  reader.join();
  EXPECT_EQ(backwards, 0);
  EXPECT_EQ(DeviceTime(), kStart + 800);
}

TEST_F(ClockTest, QtAnimationsRunOnGameTime) {
  // Qt allows one application object per process, so one made earlier is used as it is.
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "engine_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
  }
  // As the host does: Qt's events between frames, where Qt begins its animations.
  const auto frames = [](int count) {
    for (int i = 0; i < count; ++i) {
      QCoreApplication::processEvents();
      AdvanceFrame();
    }
  };
  QVariantAnimation animation;
  animation.setStartValue(0.0);
  animation.setEndValue(100.0);
  animation.setDuration(1000);
  animation.start();
  // 31 frames are about 517 of the 1000 milliseconds; the tolerance of 4 leaves room for a frame
  // or two around the start.
  frames(31);
  EXPECT_NEAR(animation.currentValue().toDouble(), 50, 4);
  SetTimeScale(0);
  const double held = animation.currentValue().toDouble();
  frames(30);
  EXPECT_EQ(animation.currentValue().toDouble(), held);
  SetTimeScale(1);
  // With the first 31 this makes 71 frames, past the 60 that the animation needs; the 30 held ones
  // do not count.
  frames(40);
  EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped);
  EXPECT_EQ(animation.currentValue().toDouble(), 100);
}

}  // namespace
}  // namespace engine
