// A served order of the bar hands over the card pack that its card holds.
#include "board/board_hooks.h"
#include "collections/card_season/card_season_controller.h"

namespace {

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedCardBag, [](const BoardHooks::OrderServed& served) {
  if (served.OfTheBar()) CardSeasonController::AddCardBagAndAnim(served.cardRare, served.cardBag);
});

}  // namespace
