// The floor tower's and the hamburger exchange's windows in the middle of their week: a tower with five floors
// reached, the first pack bought and two rewards claimed; an exchange in its second stage with one item bought.
#include <string>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void WeekEntry(const std::string& code) {
  const int64_t now = TimerManager::NowT();
  GameConfig::SetActivity(GameConfig::kWeekActivitySlot, {1, code, 0, now - 86400, now + 4 * 86400 + 3 * 3600});
}

void RunningFloor() {
  WeekEntry("Floor_1");
  GameConfig::FeatureTable("Floor") = GameConfig::ReadTable("Floor");
  GameData::PlayerData().Set("WeekActivity", Json::Parse(R"({"code":"Floor_1","step":5,"point":12,
      "reward":{"progress":18,"total":0,"round":1},"unlock":[true,false],"receive":[3,1,0]})"));
}

void RunningHamburger() {
  WeekEntry("Hamburger_1");
  GameConfig::Table().weekActivityTable = GameConfig::ReadTable("Hamburger");
  GameData::PlayerData().Set("WeekActivity", Json::Parse(R"({"code":"Hamburger_1","step":1,"point":95,
      "reward":{"progress":20,"total":2,"round":1},"exchange":1})"));
}

}  // namespace

GALLERY_SAMPLE(FloorPage, RunningFloor, {}, 1.5);
GALLERY_SAMPLE(FloorNoticePage, RunningFloor, [] { return ui::WindowArgs{0}; });
GALLERY_SAMPLE(HamburgerWindow, RunningHamburger, {}, 1.0);
GALLERY_SAMPLE(HamburgerNoticeWindow, RunningHamburger, [] { return ui::WindowArgs{false}; });
