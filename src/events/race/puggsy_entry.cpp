// The race's button on the main screen's left bar; the event shows it, binds it and drives it while it runs.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(Race, {
                              .name = "btn_puggsy",
                              .countdownName = "tmp_puggsyTimer",
                              .icon = "Hud/race",
                              .order = 170,
                          });
