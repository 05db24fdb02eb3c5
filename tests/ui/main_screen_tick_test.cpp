// The main screen's second: energy comes back over time, and timed offers end on their own.
#include <gtest/gtest.h>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "ui/main_screen/main_scene.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

constexpr int kPeriod = 120;  // Seconds an energy point takes.
constexpr int kCap = 100;

class MainScreenTick : public UiTest {
 protected:
  void SetUp() override { StartGame(); }

  /// Sets the energy and the start of its running period, `agoSeconds` before the next tick.
  void Regenerating(int energy, int64_t agoSeconds) {
    Json player = GameData::PlayerData();
    player.Set("Energy", energy);
    player.Set("EnergyT", agoSeconds < 0 ? 0 : TimerManager::NowT() + 1 - agoSeconds);
  }
  static int Energy() { return GameData::PlayerData()["Energy"].Int(); }
  static int64_t EnergyT() { return GameData::PlayerData()["EnergyT"].Long(); }
};

TEST_F(MainScreenTick, EnergyComesBackOnePointAPeriodUpToTheCap) {
  struct Case {
    const char* what;
    int energy;
    int64_t ago;  // -1: no period runs.
    int expectedEnergy;
    int64_t expectedAgo;  // -1: the timer goes idle.
  };
  const Case cases[] = {
      {"two periods and ten seconds", kCap - 3, 2 * kPeriod + 10, kCap - 1, 10},
      {"three periods, one point short", kCap - 1, 3 * kPeriod, kCap, -1},
      {"a period not yet over", kCap - 5, 30, kCap - 5, 30},
      {"no period running fills up at once", kCap - 20, -1, kCap, -1},
      {"more than the cap stays", kCap + 10, 5 * kPeriod, kCap + 10, 5 * kPeriod},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Regenerating(each.energy, each.ago);
    const int64_t stamp = EnergyT();
    harness.Wait(1);
    EXPECT_EQ(Energy(), each.expectedEnergy);
    if (each.ago == 5 * kPeriod) {
      EXPECT_EQ(EnergyT(), stamp) << "nothing runs at or above the cap";
      EXPECT_FALSE(ui::Scene().energyCountdown.Active());
    } else if (each.expectedAgo < 0) {
      EXPECT_EQ(EnergyT(), 0);
    } else {
      EXPECT_EQ(TimerManager::NowT() - EnergyT(), each.expectedAgo);
      EXPECT_TRUE(ui::Scene().energyCountdown.Active());
    }
  }
  // The countdown then shows the rest of the period.
  Regenerating(kCap - 3, 2 * kPeriod + 10);
  harness.Wait(2);
  EXPECT_EQ(ui::Scene().energyTime.GetString("text"), TimerManager::FormatTime(kPeriod - 11));

  // A stamp an hour ahead of the clock (the clock was set back) counts from now: one point takes its own period, and
  // the countdown says so, not the hour and more.
  GameData::PlayerData().Set("Energy", kCap - 3);
  GameData::PlayerData().Set("EnergyT", TimerManager::NowT() + 3600);
  harness.Wait(2);
  EXPECT_EQ(Energy(), kCap - 3);
  EXPECT_LE(EnergyT(), TimerManager::NowT());
  EXPECT_GE(EnergyT(), TimerManager::NowT() - 2);
  const std::string shown = ui::Scene().energyTime.GetString("text");
  EXPECT_TRUE(shown == TimerManager::FormatTime(kPeriod) || shown == TimerManager::FormatTime(kPeriod - 1) ||
              shown == TimerManager::FormatTime(kPeriod - 2))
      << shown;
}

TEST_F(MainScreenTick, TheVipPacksCapHoldsWhileItRunsAndEnergyAboveTheOtherCapStays) {
  Json player = GameData::PlayerData();
  player.Set("VipPack", TimerManager::NowT() + 3);
  player["AdCard"].Set("pay", 6);
  Regenerating(110, -1);
  harness.Wait(1);
  EXPECT_EQ(Energy(), 120);
  harness.Wait(3);
  EXPECT_EQ(player["VipPack"].Long(), 0) << "the pack has ended";
  EXPECT_EQ(player["AdCard"]["pay"].Int(), 0);
  EXPECT_EQ(Energy(), 120);
  EXPECT_FALSE(ui::Scene().energyCountdown.Active());
}

TEST_F(MainScreenTick, AStampBeyondTwentyThirtyEightIsReadWhole) {
  harness.Stop();
  constexpr int64_t k2040 = 2208988800;
  harness.SetClock(k2040);
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  Regenerating(kCap - 2, kPeriod + 5);
  harness.Wait(1);
  EXPECT_EQ(Energy(), kCap - 1);
  EXPECT_EQ(TimerManager::NowT() - EnergyT(), 5);
  // A stamp cut to 32 bits would give no rest of the period to count down.
  harness.Wait(25);
  EXPECT_EQ(ui::Scene().energyTime.GetString("text"), TimerManager::FormatTime(kPeriod - 30));
}

TEST_F(MainScreenTick, TheStopwatchShowsUnlimitedEnergyUntilItEnds) {
  Json board = GameData::ChessBoard();
  board.Set("Stopwatch", TimerManager::NowT() + 3);
  harness.Wait(1);
  const ui::MainScene& scene = ui::Scene();
  EXPECT_TRUE(scene.stopWatchEffect.Active());
  EXPECT_TRUE(Shows("∞"));
  harness.Wait(4);
  EXPECT_EQ(board["Stopwatch"].Long(), 0);
  EXPECT_FALSE(scene.stopWatchEffect.Active());
  EXPECT_TRUE(Shows(std::to_string(Energy())));
}

TEST_F(MainScreenTick, TimedOffersEndOnTheirOwn) {
  Json player = GameData::PlayerData();
  const int64_t now = TimerManager::NowT();
  player.Set("StarterReward", now + 3);
  player["Weekly"].Set("start", now - 86400);
  player["Weekly"].Set("end", now + 3);
  const ui::MainScene& scene = ui::Scene();
  scene.starterReward.button.SetActive(true);
  harness.Wait(1);
  EXPECT_TRUE(scene.starterReward.button.Active());
  EXPECT_EQ(scene.starterReward.countDown.GetString("text"),
            TimerManager::RefreshTimer(now + 3 - TimerManager::NowT()));
  harness.Wait(4);
  EXPECT_FALSE(scene.starterReward.button.Active());
  EXPECT_EQ(player["Weekly"]["end"].Long(), 0) << "the monthly card is cleared at its end";
}

}  // namespace
}  // namespace ui_test
