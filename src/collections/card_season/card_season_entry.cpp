// The card season's button on the main screen's right bar; the season shows it, binds it and drives it while it runs.
// Beside its countdown it shows how many of the season's cards the album holds.
#include <fmt/core.h>

#include "collections/card_season/card_season_controller.h"
#include "ui/main_screen/side_entries.h"

SHELLBAY_SIDE_ENTRY(CardSeason, {
                                    .name = "btn_cardSeason",
                                    .countdownName = "tmp_cardSeasonTime",
                                    .icon = "Hud/card_season",
                                    .bar = ui::SideBar::kRight,
                                    .order = 10,
                                    .count =
                                        [] {
                                          const CardSeasonItemData* album = CardSeasonController::SeasonItem();
                                          if (!album) return std::string();
                                          return fmt::format("{}/{}", album->collectCount, album->alltCount);
                                        },
                                    .countName = "tmp_cardSeasonCount",
                                });
