/*
 * Drives the game clock by hand, one Tick per second, across a local midnight. The fixture stops
 * one second short of it, so the first tick lands on the boundary and the second passes it. The
 * tests look at listeners, day and week ends, time scale and audio around that step.
 */
#include "engine/motion/clock.h"

#include <gtest/gtest.h>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core_fixture.h"
#include "engine/audio/audio.h"

namespace core_test {
namespace {

class Clock : public CoreTest {
 protected:
  /// A running clock one second before the local midnight that ends Tuesday 2024-03-05.
  void SetUp() override {
    CoreTest::SetUp();
    midnight = TimerManager::FromSaveText("2024-03-06 00:00:00").value();
    TimerManager::State& clock = TimerManager::Clock();
    clock.nowT = midnight - 1;
    clock.lastUploadT = clock.nowT;
    clock.dayEndT = midnight;
    clock.weekEndT = TimerManager::FromSaveText("2024-03-11 00:00:00").value();
    // Tick leaves the time alone while this is false.
    clock.loadFinished = true;
  }
  void TearDown() override {
    // The freeze test ends with the time scale at 0 and the audio paused, so both are put back
    // here.
    engine::SetTimeScale(1);
    engine::SetAudioPaused(false);
    CoreTest::TearDown();
  }
  int64_t midnight = 0;
};

TEST_F(Clock, EachTickAddsASecondAndTellsItsListeners) {
  engine::Owner owner;
  std::vector<int64_t> heard;
  engine::Subscription self = 0;
  // The listener removes itself while the event is being raised, and the one added after it must
  // still hear both ticks. self is captured by reference because Add returns the id only after the
  // lambda exists.
  self = TimerManager::Clock().timeUpdateEvent.Add(&owner, [&](int64_t now) {
    heard.push_back(now);
    TimerManager::Clock().timeUpdateEvent.Remove(self);
  });
  int later = 0;
  TimerManager::Clock().timeUpdateEvent.Add(&owner, [&](int64_t) { ++later; });
  TimerManager::Tick();
  TimerManager::Tick();
  EXPECT_EQ(heard, std::vector<int64_t>{midnight});
  EXPECT_EQ(later, 2);
  EXPECT_EQ(TimerManager::NowT(), midnight + 1);
  EXPECT_EQ(TimerManager::Clock().dayCountDown, "0分0秒");
}

TEST_F(Clock, MidnightMovesTheEndsAndNothingElse) {
  TimerManager::Tick();
  // Reaching the end is not enough: at exactly midnight the day end stays, and the next tick moves
  // it.
  EXPECT_EQ(TimerManager::Clock().dayEndT, midnight);
  TimerManager::Tick();
  EXPECT_EQ(TimerManager::Clock().dayEndT, TimerManager::FromSaveText("2024-03-07 00:00:00").value());
  EXPECT_EQ(TimerManager::Clock().weekEndT, TimerManager::FromSaveText("2024-03-11 00:00:00").value());
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(Clock, TheUpdateSwitchFreezesTheGameAtMidnight) {
  GameConfig::AddCloudSwitch("updateSwitch", "1");
  TimerManager::Tick();
  EXPECT_EQ(engine::TimeScale(), 1);
  TimerManager::Tick();
  EXPECT_EQ(engine::TimeScale(), 0);
  EXPECT_TRUE(engine::IsAudioPaused());
}

TEST_F(Clock, NothingRunsBeforeTheMainLoadHasEnded) {
  TimerManager::Clock().loadFinished = false;
  TimerManager::Tick();
  EXPECT_EQ(TimerManager::NowT(), midnight - 1);
}

}  // namespace
}  // namespace core_test
