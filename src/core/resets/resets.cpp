#include "core/resets/resets.h"

#include "core/clock/timer_manager.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"

namespace GameData {

// Subscriptions are made at start-up and hold no state of a run.
features::Hook<NewDay>& OnNewDay() {
  static features::Hook<NewDay> hook;
  return hook;
}
features::Hook<NewWeek>& OnNewWeek() {
  static features::Hook<NewWeek> hook;
  return hook;
}

void GetNewWeekData() {
  features::RunEach(&features::Feature::weeklyReset);
  OnNewWeek().Raise({});
}

void GetNewDayData() {
  const Json player = PlayerData();
  const Json board = ChessBoard();
  const int64_t now = TimerManager::NowT();

  for (const char* key : {"BuyEnergyCount", "EnergyVideoCount", "BubbleVideoCount", "Sweet", "Treasure"}) {
    player.Set(key, 0);
  }
  const Json subscribe = player.Ensure("Subscribe");
  subscribe.Set("Energy", false);
  subscribe.Set("Box", false);
  player.Set("Shopping", 0);
  player.Ensure("GameClub").Set("pop", false);
  player.Ensure("Share").Set("pop", false);
  player.Set("LoginCount", 0);
  player.Ensure("Activity").Set("pop", false);
  for (const char* key : {"OneFromThree", "SpeedUpCount", "OrangeTreeSpeedUpCount", "VideoRefreshCount"}) {
    player.Set(key, 0);
  }
  board.Set("OrderRefreshCount", 0);

  const int clubRewards = player["GameClub"]["receive"].Int();
  if (now >= player["StarterReward"].Long()) player.Set("StarterReward", 0);
  // Only the first of the club's rewards is once for all; the others come back every day.
  player["GameClub"].Set("receive", clubRewards & 1);

  features::RunEach(&features::Feature::dailyReset);
  OnNewDay().Raise({});

  SavePlayer();
  SaveBoard();
}

}  // namespace GameData
