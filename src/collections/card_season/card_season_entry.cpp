// The card season's button on the main screen's right bar; the season shows it, binds it and drives it while it runs.
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(CardSeason, {
                                    .name = "btn_cardSeason",
                                    .countdownName = "tmp_cardSeasonTime",
                                    .icon = "Hud/card_season",
                                    .bar = ui::SideBar::kRight,
                                    .order = 10,
                                });
