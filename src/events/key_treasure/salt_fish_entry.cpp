// The key-and-treasure event's button on the main screen's left bar; the event shows it, binds it and drives it while
// it runs.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(KeyTreasure, {
                                     .name = "btn_saltFish",
                                     .countdownName = "tmp_saltFishTimer",
                                     .icon = "Hud/key_treasure",
                                     .order = 200,
                                 });
