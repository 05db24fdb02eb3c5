// The treasure hunt's button, counting down to the week's end. On the board its widget, with the rank reached, is the
// button.
#include "activities/treasure_hunt/treasure_hunt_widget.h"
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(TreasureHunt, {
                                      .name = "treasureHuntBtn",
                                      .countdownName = "treasureHuntCountDown",
                                      .icon = "Hud/treasure_hunt_0",
                                      .order = 80,
                                      .boardWidget = TreasureHuntWidget::kName,
                                      .endTime = [] { return WeekSlot::EndT(); },
                                      .onTap = [] { PopManager::PopWindow("TreasureHuntWindow"); },
                                  });
