// The key-and-treasure event hears paid productions: progress by chance, worth the production's cost multiple
// plus one.
#include "board/board_hooks.h"
#include "events/key_treasure/salt_fish_controller.h"

namespace {

/// Among the board hooks' listeners: see board/board_hooks.h.
constexpr int kKeyTreasureDropRank = 40;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), kKeyTreasureDropRank, [](const BoardHooks::PaidProduction& made) {
  if (SaltFishController::RandomGetPoint() == 1) {
    SaltFishCookSlider::RefreshAddProgress(made.costMultiple + 1);
  }
});

}  // namespace
