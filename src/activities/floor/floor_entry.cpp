// The floor event's button: its page while the week's window runs, its notice (as ended) otherwise. On the board its
// widget, with the floor reached, is the button.
#include "activities/floor/floor_widget.h"
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(Floor, {
                               .name = "floorBtn",
                               .countdownName = "floorCountDown",
                               .icon = "Hud/floor",
                               .order = 70,
                               .boardWidget = FloorWidget::kName,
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
