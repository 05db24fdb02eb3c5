// The bake event hears paid productions: a bake piece by chance, one level up for a boosted production.
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "events/bake/bake_controller.h"
#include "events/bake/bake_widget.h"

namespace {

/// Among the board hooks' listeners: see board/board_hooks.h.
constexpr int kBakeDropRank = 30;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), kBakeDropRank, [](const BoardHooks::PaidProduction& made) {
  BakeController& bake = BakeController::Instance();
  int piece = bake.RandomGetPoint();
  if (piece < 0) return;
  if (made.costMultiple > 0) ++piece;
  bake.AddGainSlot(piece);
  const Vec2 from = made.source.Position();
  ChessBoard::ShowAfterCommit([piece, from] {
    UIManager::RefreshBakeRedPoint();
    AudioManager::PlaySound("SfxMergeCollectExperience");
    ChessBoard::FlyToWidget(BakeController::Instance().GetChessSprite(piece), from, BakeWidgetTarget());
  });
});

}  // namespace
