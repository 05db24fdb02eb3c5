// The chest ladder's windows in the middle of a round: the eighth row of the second round, three rewards in the pot,
// six keys, two pass rows reached and one claimed.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void RunningLadder() {
  GameData::PlayerData().Set("ChestActivity", Json::Parse(R"({
    "round": 1, "level": 7, "point": 300, "cat": -1, "revive": false, "payCount": 1,
    "reward": [{"id": 3600, "count": 180}, {"id": 3602, "count": 18}, {"id": 2500, "count": 1}],
    "pass": {"point": 50, "step": 2, "receive": [1, 0], "unlock": false}})"));
  GameData::PlayerData()["ChestActivity"].Set("endT", TimerManager::NowT() + 6 * 86400 + 5 * 3600);
}

/// The cat came out of the second chest of the same row.
void CatOut() {
  RunningLadder();
  GameData::PlayerData()["ChestActivity"].Set("cat", 1);
}

}  // namespace

GALLERY_SAMPLE(ChestActivityPage, RunningLadder, {}, 1.5);
GALLERY_SAMPLE(ChestActivityRewardPage, CatOut, [] { return ui::WindowArgs{false}; });
GALLERY_SAMPLE(ChestActivityNoticePage, RunningLadder, [] { return ui::WindowArgs{true}; });
