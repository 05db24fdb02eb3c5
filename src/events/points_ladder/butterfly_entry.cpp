// The points ladder's button on the main screen's left bar. The ladder opens from its board widget, so nothing shows
// this button.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(PointsLadder, {
                                      .name = "btn_butterFly",
                                      .countdownName = "tmp_butterFlyTimer",
                                      .icon = "Hud/butterfly",
                                      .order = 210,
                                  });
