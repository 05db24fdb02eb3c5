// The water challenge in its third round with 38 still racing, and the houseboat race half an hour in, the player's
// boat second behind the timed rival.
#include "activities/houseboat/houseboat_controller.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void ThirdRound() {
  const int64_t now = TimerManager::NowT();
  GameData::PlayerData().Set("volcano", Json::Object({{"startT", now - 3600},
                                                      {"endT", now + 5 * 3600},
                                                      {"step", 2},
                                                      {"roundT", now + 1800},
                                                      {"remain", 38},
                                                      {"goods", Json::Array({704})}}));
}

void Won() {
  ThirdRound();
  GameData::PlayerData()["volcano"].Set("step", 6);
  GameData::PlayerData()["volcano"].Set("remain", 14);
}

void HalfRace() {
  const int64_t now = TimerManager::NowT();
  HouseBoatData race;
  race.startT = now - 1800;
  race.endT = now + 1800;
  race.aiAddTime = now - 180;
  race.track = 1;
  race.grades = {6, 18, 3, 27, 9};
  race.useEnergyList = {10, 20, 20, 40};
  race.SaveData();
  // The race loads from its level; the sample's player goes back to hers, so that no level's events show up.
  const int level = GameData::PlayerData()["Level"].Int();
  GameData::PlayerData().Set("Level", 12);
  HouseBoatController::FirstCheckSettle();
  GameData::PlayerData().Set("Level", level);
}

}  // namespace

GALLERY_SAMPLE(WaterChallengeWindow, ThirdRound, {}, 1.5);
// The ended notice: the opening's would queue the challenge window over it.
GALLERY_SAMPLE(WaterChallengeNoticeWindow, {}, [] { return ui::WindowArgs{false}; });
GALLERY_SAMPLE(WaterChallengeFinishWindow, Won, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(HouseBoatPage, HalfRace, {}, 2.5);
