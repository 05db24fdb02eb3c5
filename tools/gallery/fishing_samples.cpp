// The fishing event's windows, on the second of its three days: bait for a few casts, two kinds on their way to a
// collection and a short catch log.
#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_entries.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

Json Draw(int achieve, int num) { return Json::Object({{"achieve", achieve}, {"num", num}}); }

void RunningEvent(bool withPass) {
  const int64_t now = TimerManager::NowT();
  const Json player = GameData::PlayerData();
  Json save = Json::Object();
  save.Set("className", "FishSaveData");
  save.Set("saveTime", now + 86400);
  save.Set("startT", now - 86400);
  save.Set("endT", now + 2 * 86400);
  save.Set("state", 0);
  save.Set("bait", 36);
  save.Set("fishDrawItems", Json::Array({Draw(0, 1), Draw(0, 2), Draw(0, 0), Draw(0, 1)}));
  Json records = Json::Array();
  for (int id : {3, 1, 0, 3}) records.Push(Json::Object({{"gainTime", now - 600}, {"id", id}}));
  records.Push(Json::Object({{"gainTime", now - 86400 - 600}, {"id", 2}}));
  save.Set("records", records);
  save.Set("buyShop", false);
  if (withPass) {
    save.Set("pass", Json::Object({{"point", 12},
                                   {"step", 3},
                                   {"receive", Json::Array({3, 0, 0})},
                                   {"unlock", false},
                                   {"unLocks", Json::Array({true, false})},
                                   {"finalGain", false}}));
  }
  player.Set("FishSaveData", save);
  // Unlocked at the new save's level, so that no window of a later level joins the sample.
  FishController::Instance().InitConfig(now - 86400, now + 2 * 86400, player["Level"].Int(), 7);
  fishing::LoadModule();
}

}  // namespace

GALLERY_SAMPLE(
    FishPage, [] { RunningEvent(false); }, {}, 1.5);
GALLERY_SAMPLE(
    FishNoticePage, [] { RunningEvent(false); }, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(
    FishPassportPage, [] { RunningEvent(true); }, {}, 1.5);
GALLERY_SAMPLE(FishPassRulePage, [] { RunningEvent(true); });
