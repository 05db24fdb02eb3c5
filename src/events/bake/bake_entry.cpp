// The bake event's button on the main screen's left bar; the event shows it, binds it and drives it while it runs.
// Its red dot tells that pieces wait to be placed.
#include "events/bake/bake_controller.h"
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(Bake, {
                              .name = "btn_bake",
                              .countdownName = "tmp_bakeTimer",
                              .icon = "Hud/bake",
                              .order = 190,
                              .redDot = [] { return BakeController::Instance().GainCount() > 0; },
                          });
