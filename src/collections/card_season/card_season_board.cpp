// The card season's packs on the board: dealt into the orders of the bar, shown on their cards, and opened from the
// board's reward queue before any piece that waits there.
#include "board/board_packs.h"
#include "collections/card_season/card_season_controller.h"

SHELLBAY_BOARD_PACKS({
    .runs = CardSeasonController::CheckLoad,
    .dealFor = CardSeasonController::CheckOrderCardBag,
    .showPicture = CardSeasonController::UpdateCardSprite,
    .showDetail = CardSeasonController::AddOrderDetailMask,
    .waiting = CardSeasonController::CheckCardBagExist,
    .topId = CardSeasonController::GetCardBagIdTop,
    .openTop = CardSeasonController::OpenCardBag,
});
