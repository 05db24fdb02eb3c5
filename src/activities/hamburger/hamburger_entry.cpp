// The hamburger event's button, counting down to the week's end.
#include "activities/week_slot.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

// The name `hamburgBtn` is also used by the event's switch, its tutorial and its window, so all of
// them must change together. The end time is a function, so it is read from the week slot when
// asked for rather than fixed at registration.
SHELLBAY_SIDE_ENTRY(Hamburger, {
                                   .name = "hamburgBtn",
                                   .countdownName = "hamburgCountDown",
                                   .icon = "Hud/hamburger",
                                   .order = 140,
                                   .boardName = "hamburgBtn",
                                   .boardCountdownName = "hamburgCountDown",
                                   .endTime = [] { return WeekSlot::EndT(); },
                                   .onTap = [] { PopManager::PopWindow("HamburgerWindow"); },
                               });
