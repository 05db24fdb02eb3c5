// The fishing event's button on the main screen's left bar; the event shows it, binds it and drives it while it runs.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(Fishing, {
                                 .name = "btn_fish",
                                 .countdownName = "tmp_fishTimer",
                                 .icon = "Hud/fishing",
                                 .order = 180,
                             });
