// The houseboat race hears product merges: a point by chance, shown over its widget.
#include "board/board_hooks.h"
#include "board/chess_board.h"
#include "core/feedback/game_util.h"
#include "events/race/puggsy_controller.h"

namespace {

SHELLBAY_HOOK(BoardHooks::OnProductMerge(), BoardHooks::kRankRace, [](const BoardHooks::ProductMerge&) {
  if (PuggsyController::RandomGetPoint() < 1) return;
  PuggsyCookSlider::Refresh(true);
  if (const engine::Node widget = PuggsyCookSlider::Widget()) {
    GameUtil::ShowTip("+1", widget.WorldPosition(), ChessBoard::kTipSize);
  }
});

}  // namespace
