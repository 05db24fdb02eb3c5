// Sample state for the dig's windows: a dig loaded at its third level with a dozen pickaxes and a few cells dug, one
// treat among them found and another begun, and its first two levels cleared in the record.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "events/dig/gewl_controller.h"
#include "samples.h"

namespace {

void LoadDig() {
  const int64_t now = TimerManager::NowT();
  GameData::PlayerData().Set("GewlSaveData", Json::Object({{"className", "GewlSaveData"},
                                                           {"startT", now - 3 * 86400},
                                                           {"endT", now + 40 * 3600},
                                                           {"state", 0},
                                                           {"rechargeTime", now + 86400},
                                                           {"rechargeLevel", 1},
                                                           {"saveTime", now + 86400},
                                                           {"level", 2},
                                                           {"pickaxeCount", 12}}));
  GewlController& dig = GewlController::Instance();
  dig.InitConfig(now - 3 * 86400, now + 40 * 3600, 1, 100);
  dig.InitSave({});
  // Dig the first treat out whole, and two cells beside.
  const GewlBrickData* first = dig.GetBrickSaveData(1);
  const int side = dig.Width();
  if (!first || side == 0) return;
  int found = -1;
  for (int cell = 0; cell < side * side; ++cell) {
    if (dig.BrickGrid().At(cell % side, cell / side) == 1) dig.TryUsePickaxe(cell, found);
  }
  for (int cell = side * side - 2; cell < side * side; ++cell) dig.TryUsePickaxe(cell, found);
  // And one cell of the second treat, which then shows through.
  for (int cell = 0; cell < side * side; ++cell) {
    if (dig.BrickGrid().At(cell % side, cell / side) == 2 && dig.TryUsePickaxe(cell, found)) break;
  }
}

}  // namespace

GALLERY_SAMPLE(GewlPage, LoadDig, {}, 2.0);
GALLERY_SAMPLE(GewlRecordPage, LoadDig, {});
GALLERY_SAMPLE(GewlNoticePage, {}, [] { return ui::WindowArgs{1}; });
