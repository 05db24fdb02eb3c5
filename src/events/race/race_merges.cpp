// The race hears product merges: a point by chance, shown over its widget.
#include "board/board_hooks.h"
#include "board/chess_board.h"
#include "core/feedback/game_util.h"
#include "events/race/puggsy_controller.h"
#include "events/race/puggsy_widget.h"

namespace {

/// Among the board hooks' listeners: see board/board_hooks.h.
constexpr int kRaceMergeRank = 60;

SHELLBAY_HOOK(BoardHooks::OnProductMerge(), kRaceMergeRank, [](const BoardHooks::ProductMerge&) {
  if (PuggsyController::Instance().RandomGetPoint() < 1) return;
  PuggsyCookSlider* widget = race::Widget();
  if (!widget) return;
  widget->Refresh(true);
  GameUtil::ShowTip("+1", widget->Root().WorldPosition(), ChessBoard::kTipSize);
});

}  // namespace
