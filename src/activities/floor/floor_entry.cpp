// The floor event's button: its page while the week's window runs, its notice (as ended) otherwise.
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(Floor, {
                               .name = "floorBtn",
                               .countdownName = "floorCountDown",
                               .icon = "Hud/floor",
                               .order = 70,
                               .boardName = "floorBtn",
                               .boardCaption = "爬塔",
                               .endTime = [] { return WeekSlot::EndT(); },
                               .onTap =
                                   [] {
                                     if (WeekSlot::Running()) {
                                       PopManager::PopWindow("FloorPage");
                                     } else {
                                       PopManager::PopWindow("FloorNoticePage", {0});
                                     }
                                   },
                           });
