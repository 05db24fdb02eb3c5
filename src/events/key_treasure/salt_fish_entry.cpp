// The key-and-treasure event's button on the main screen's left bar and its widget on the board's event bar; the
// event shows them, binds them and drives them while it runs.
#include "board/event_bar.h"
#include "events/key_treasure/salt_fish_entries.h"
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(KeyTreasure, {
                                     .name = key_treasure::kButton,
                                     .countdownName = key_treasure::kCountdown,
                                     .icon = "Hud/key_treasure",
                                     .order = 200,
                                 });

SHELLBAY_BOARD_WIDGET(KeyTreasure, {.name = key_treasure::kWidget, .layout = "CookSlider", .order = 60});
