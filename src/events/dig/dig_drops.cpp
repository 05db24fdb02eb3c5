// The treasure dig hears paid productions: a pickaxe by chance, which flies to its widget.
#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/slot.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "events/dig/gewl_controller.h"
#include "events/dig/gewl_widget.h"

namespace {

/// Among the board hooks' listeners: see board/board_hooks.h.
constexpr int kDigDropRank = 10;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), kDigDropRank, [](const BoardHooks::PaidProduction& made) {
  if (GewlController::Instance().RandomGetGewlPoint() < 1) return;
  const Vec2 from = made.source.Position();
  ChessBoard::ShowAfterCommit([from] {
    GewlCookSlider* widget = dig::Widget();
    if (!widget) return;
    // A widget that shows already needs only its new count.
    if (widget->Shown()) {
      widget->RefreshStep();
    } else {
      widget->Refresh(true);
    }
    ChessBoard::FlyToWidget(BoardArt::PieceSprite(RewardId::kPickaxe), from, widget->Root());
  });
});

}  // namespace
