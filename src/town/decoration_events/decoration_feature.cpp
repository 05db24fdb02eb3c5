// The calendar's decoration event keeps its entry, notice time included, in the slot that both decoration events
// read; after every calendar their life cycle is looked at again.
#include "core/config/calendar_windows.h"
#include "core/features/feature_ranks.h"
#include "core/features/feature_registry.h"
#include "town/decoration_events/decoration_events.h"

namespace {

void SetDecorSlot(const features::CalendarEntry& entry, int64_t) {
  GameConfig::SetActivity(GameConfig::kMainDecorActivitySlot,
                          {entry.id, entry.code, entry.noticeT, entry.startT, entry.endT});
}

}  // namespace

SHELLBAY_FEATURE(
    Decoration,
    {
        .rank = features::kRankDecoration,
        .calendar = {{.code = GameConfig::kMainDecorActivitySlot, .prefix = true, .inWindow = SetDecorSlot}},
        .afterEntries = [] { UIManager::CheckMainDecorActivityActive(); },
    });
