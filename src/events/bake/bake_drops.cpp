// The bake event hears paid productions: a bake piece by chance, one level up for a boosted production.
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "events/bake/bake_controller.h"

namespace {

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankBake, [](const BoardHooks::PaidProduction& made) {
  int bake = BakeController::RandomGetPoint();
  if (bake < 0) return;
  if (made.costMultiple > 0) ++bake;
  BakeController::AddGainSlot(bake);
  UIManager::RefreshBakeRedPoint();
  AudioManager::PlaySound("SfxMergeCollectExperience");
  ChessBoard::FlyToWidget(BakeController::GetChessSprite(bake), made.source.Position(), BakeCookSlider::Widget());
});

}  // namespace
