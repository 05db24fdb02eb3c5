// The fishing event hears the board: a fish beside a paid production by chance, and the bait that a fish picked up
// gives.
#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_cook_slider.h"
#include "events/fishing/fish_entries.h"

namespace {

constexpr int kBaitIcons = 9;

/// Among the board hooks' listeners: see board/board_hooks.h.
constexpr int kFishingDropRank = 20;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), kFishingDropRank, [](const BoardHooks::PaidProduction& made) {
  if (FishController::Instance().RandomGetPoint() >= 1) {
    ChessBoard::DropBeside(made.source, fishing::kFishPiece + made.costMultiple);
  }
});

SHELLBAY_HOOK(BoardHooks::OnPieceCollected(), kFishingDropRank, [](const BoardHooks::PieceCollected& picked) {
  if (picked.id / 100 != fishing::kFishChain || !FishController::Instance().CheckUnLock()) return;
  const ItemDatabase::ItemInfo* info = picked.slot.info();
  const int gem = info ? info->gem : 0;
  const int price = info ? info->price : 0;
  const Vec2 from = picked.slot.Position();
  *picked.taken = true;
  FishController::Instance().AddRandomBait(gem);
  AudioManager::PlaySound("SfxMergeCollectExperience");
  const FishCookSlider* widget = fishing::Widget();
  ChessBoard::FlyToWidget(BoardArt::PieceSprite(fishing::kFishPiece), from, widget ? widget->Root() : engine::Node(),
                          {.collected = kBaitIcons});
  FishCookSlider::RefreshAddProgress(price);
});

}  // namespace
