// The lottery's and bingo's windows in the middle of their week: a lottery card with five cells open and four tokens
// in hand, a bingo card with a row and a diagonal filled.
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

void RunningLottery() {
  WeekEntry("LotteryActivity_1");
  GameConfig::Table().weekActivityTable = GameConfig::ReadTable("LotteryActivity");
  GameData::PlayerData().Set("WeekActivity", Json::Parse(R"({"code":"LotteryActivity_1","refresh":1,"round":0,
      "coin":4,"isPay":false,"slot":[-1,4,-1,-1,0,-1,-1,-1,9,-1,-1,14,-1,2,-1,-1]})"));
}

ui::WindowArgs LotteryArgs() { return {0, 4, true, false}; }

void RunningBingo() {
  WeekEntry("Bingo_1");
  GameConfig::Table().weekActivityTable = GameConfig::ReadTable("Bingo");
  // The top row and the main diagonal filled, and the cell below the corner handed in.
  GameData::PlayerData().Set("WeekActivity", Json::Parse(R"({"step":1,"code":"Bingo_1","curtain":false,
      "state":[2,2,2,2,2,1,2,0,0,0,0,0,2,0,0,0,0,0,2,0,0,0,0,0,2]})"));
}

}  // namespace

GALLERY_SAMPLE(BingoPage, RunningBingo, {}, 1.5);
GALLERY_SAMPLE(BingoNoticePage, RunningBingo, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(LotteryActivityPage, RunningLottery, LotteryArgs, 1.5);
GALLERY_SAMPLE(LotteryActivityNoticePage, RunningLottery, {});
GALLERY_SAMPLE(LotteryActivityRulesPage, RunningLottery, {}, 2.5);
GALLERY_SAMPLE(LotteryActivityShopPage, RunningLottery, {});
