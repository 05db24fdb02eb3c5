// Sample state for the bake event's windows: a running bake with a board in play, so that the page shows pieces, the
// milestone bar part filled and the gift shop on offer.
#include "events/bake/bake_controller.h"
#include "events/framework/event_entries.h"
#include "samples.h"

namespace {

void RunningBake() {
  BakeController& bake = BakeController::Instance();
  const int64_t now = TimerManager::NowT();
  bake.InitConfig(now - 3 * engine::kDay, now + 2 * engine::kDay, 0, 6);
  bake.InitSave({});
  BakeSaveData* save = bake.SaveData();
  if (!save) return;
  const int pieces[] = {0, 1, 0, 2, 3, 2000, 4, 2100, 5, 6, 7, 2200};
  for (int cell = 0; cell < 12; ++cell) save->slots[cell * 2] = {.id = pieces[cell], .useTime = 0};
  save->milestone = 7;
  bake.Save();
}

}  // namespace

GALLERY_SAMPLE(
    BakePage, RunningBake, [] { return ui::WindowArgs{}; }, 1.5);
GALLERY_SAMPLE(BakeNoticePage, {}, [] { return ui::WindowArgs{true}; });
