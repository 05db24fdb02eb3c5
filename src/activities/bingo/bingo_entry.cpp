// The bingo's button: it counts down to the week's end while the week runs, and to its start before. On the board its
// widget, with the cells filled, is the button.
#include "activities/bingo/bingo_widget.h"
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(Bingo, {
                               .name = "bingoBtn",
                               .countdownName = "bingoCountDown",
                               .icon = "Hud/bingo",
                               .order = 130,
                               .boardCountdownName = "bingoCountDown",
                               .boardWidget = BingoWidget::kName,
                               .endTime = [] { return WeekSlot::NextChange(); },
                               .onTap = [] { PopManager::PopWindow("BingoPage"); },
                           });
