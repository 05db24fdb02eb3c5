// The decoration event among the registered features: the calendar's entry, notice time included, goes to the slot
// that both decoration events read, their life cycle is looked at after every calendar, and each day may bring the
// points' bonus hour anew.
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "town/decoration_events/decoration_events.h"

namespace {

constexpr int kRank = 200;

void RenewBonusHour() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().mainDecorActivityUnlockLevel) return;
  const Json node = player["MainDecorActivity"];
  if (!node.IsObject()) return;
  node.Set("mulStartT", 0);
  node.Set("mulEndT", 0);
}

void SetDecorSlot(const features::CalendarEntry& entry, int64_t) {
  GameConfig::SetActivity(GameConfig::kMainDecorActivitySlot,
                          {entry.id, entry.code, entry.noticeT, entry.startT, entry.endT});
}

}  // namespace

SHELLBAY_FEATURE(
    MainDecorActivity,
    {
        .rank = kRank,
        .calendar = {{.code = GameConfig::kMainDecorActivitySlot, .prefix = true, .inWindow = SetDecorSlot}},
        .afterEntries = [] { UIManager::CheckMainDecorActivityActive(); },
        .dailyReset = RenewBonusHour,
    });
