// The dice board's windows in the middle of an edition: the token on the ninth cell, four dice, 380 points, the
// first stage of the exchange taken and five photo pieces found, one of them new.
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void RunningBoard() {
  GameData::PlayerData().Set("Monopoly", Json::Parse(R"({"step": 8, "dice": 4, "point": 380, "exchange": 7,
    "collect": {"state": 187, "new": 16, "receive": false}, "payCount": 1,
    "renovate": [[0, 0], [0, 0], [0, 0]]})"));
}

}  // namespace

GALLERY_SAMPLE(MonopolyPage, RunningBoard, {}, 1.5);
GALLERY_SAMPLE(MonopolyNoticePage, RunningBoard, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(MonopolyShopPage, RunningBoard, {});
