// The treasure hunt's button, counting down to the week's end.
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(TreasureHunt, {
                                      .name = "treasureHuntBtn",
                                      .countdownName = "treasureHuntCountDown",
                                      .icon = "Hud/treasure_hunt_0",
                                      .order = 80,
                                      .boardName = "treasureHuntBtn",
                                      .boardCaption = "寻宝",
                                      .endTime = [] { return WeekSlot::EndT(); },
                                      .onTap = [] { PopManager::PopWindow("TreasureHuntWindow"); },
                                  });
