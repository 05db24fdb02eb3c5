// Sample state for the race's windows: a race loaded at its third gate (60 points), the boats spread along the
// course with the player's in the middle and two others ahead, names from the backend.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "events/race/puggsy_controller.h"
#include "samples.h"

namespace {

void LoadRace() {
  const int64_t now = TimerManager::NowT();
  GameData::PlayerData().Set("PuggsySaveData",
                             Json::Object({{"className", "PuggsySaveData"},
                                           {"startT", now - 3600},
                                           {"endT", now + 40 * 3600},
                                           {"state", 0},
                                           {"rechargeTime", now + 86400},
                                           {"rechargeLevel", 1},
                                           {"level", 2},
                                           {"track", 1},
                                           {"winTrack", -1},
                                           {"grades", Json::Array({44, 33, 10, 52, 22})},
                                           {"names", Json::Array({"浪花朵朵", "你", "小小船长", "灯塔守望者", "珊瑚"})},
                                           {"isGateSettle", false}}));
  PuggsyController& race = PuggsyController::Instance();
  race.InitConfig(now - 3600, now + 40 * 3600, 1, 100);
  race.InitSave({});
}

}  // namespace

GALLERY_SAMPLE(PuggsyInsidePage, LoadRace, {}, 2.0);
GALLERY_SAMPLE(PuggsyPage, LoadRace, {}, 1.0);
GALLERY_SAMPLE(PuggsyNoticePage, {}, [] { return ui::WindowArgs{1}; });
