// The key-and-treasure event hears paid productions: progress by chance, worth the production's cost multiple
// plus one.
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_cook_slider.h"

namespace {

/// Among the board hooks' listeners: see board/board_hooks.h.
constexpr int kKeyTreasureDropRank = 40;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), kKeyTreasureDropRank, [](const BoardHooks::PaidProduction& made) {
  if (SaltFishController::RandomGetPoint() != 1) return;
  const std::optional<key_treasure::PointGain> gain = SaltFishController::Instance().AddPoints(made.costMultiple + 1);
  if (gain) ChessBoard::ShowAfterCommit([gain = *gain] { SaltFishCookSlider::ShowGain(gain); });
});

}  // namespace
