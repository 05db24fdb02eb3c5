// The bake event's button on the main screen's left bar; the event shows it, binds it and drives it while it runs.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(Bake, {
                              .name = "btn_bake",
                              .countdownName = "tmp_bakeTimer",
                              .icon = "Hud/bake",
                              .order = 190,
                          });
