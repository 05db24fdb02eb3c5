// The treasure hunt's windows in the middle of its week: a board with finds of several levels, a producer and a few
// coins and gems, three finds waiting in the bubble, hunt level 5 reached and three pass ranks passed.
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void RunningHunt() {
  const int64_t now = TimerManager::NowT();
  GameConfig::SetActivity(GameConfig::kWeekActivitySlot,
                          {1, "TreasureHunt_1", 0, now - 86400, now + 4 * 86400 + 3 * 3600});
  GameData::PlayerData().Set("WeekActivity", Json::Parse(R"({"code":"TreasureHunt_1",
      "pass":{"point":12,"step":3,"receive":[1,0],"unlock":false},"milestone":5,"reward":[0,2,1],
      "slot":[[0,0],[1,0],[-1,0],[2,0],[3,0],[5,0],[-1,0],[4,0],[-1,0],[2002,0],[8,3],[-1,0],[2202,0],[-1,0],
              [1,0],[-1,0],[2101,0],[0,0],[-1,0],[-1,0],[6,0],[-1,0],[-1,0],[7,0],[2003,0]]})"));
}

}  // namespace

GALLERY_SAMPLE(TreasureHuntWindow, RunningHunt, {}, 1.5);
GALLERY_SAMPLE(TreasureHuntNoticeWindow, RunningHunt, [] { return ui::WindowArgs{false}; });
