// The treasure dig's button on the main screen's left bar; the event shows it, binds it and drives it while it runs.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(Dig, {
                             .name = "btn_gewl",
                             .countdownName = "tmp_gewlTimer",
                             .icon = "Hud/dig",
                             .order = 160,
                         });
