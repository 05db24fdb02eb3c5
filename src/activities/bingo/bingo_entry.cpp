// The bingo's button: it counts down to the week's end while the week runs, and to its start before.
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(Bingo, {
                               .name = "bingoBtn",
                               .countdownName = "bingoCountDown",
                               .icon = "Hud/bingo",
                               .order = 130,
                               .boardName = "bingoBtn",
                               .boardCountdownName = "bingoCountDown",
                               .endTime = [] { return WeekSlot::NextChange(); },
                               .onTap = [] { PopManager::PopWindow("BingoPage"); },
                           });
