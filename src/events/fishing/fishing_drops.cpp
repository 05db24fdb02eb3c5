// The fishing event hears the board: a fish beside a paid production by chance, and the bait that a fish picked up
// gives.
#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "events/fishing/fish_controller.h"

namespace {

/// The fish chain: its level is the boost of the production that dropped it.
constexpr int kFishChain = 71;
constexpr int kBaitIcon = kFishChain * 100;
constexpr int kBaitIcons = 9;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankFishing, [](const BoardHooks::PaidProduction& made) {
  if (FishController::RandomGetPoint() >= 1) ChessBoard::DropBeside(made.source, kFishChain * 100 + made.costMultiple);
});

SHELLBAY_HOOK(BoardHooks::OnPieceCollected(), BoardHooks::kRankFishing, [](const BoardHooks::PieceCollected& picked) {
  if (picked.id / 100 != kFishChain || !FishController::CheckUnLock()) return;
  const ItemDatabase::ItemInfo* info = picked.slot.info();
  const int gem = info ? info->gem : 0;
  const int price = info ? info->price : 0;
  const Vec2 from = picked.slot.Position();
  *picked.taken = true;
  FishController::AddRandomBait(gem);
  AudioManager::PlaySound("SfxMergeCollectExperience");
  ChessBoard::FlyToWidget(BoardArt::PieceSprite(kBaitIcon), from, FishCookSlider::Widget(), {.collected = kBaitIcons});
  FishCookSlider::RefreshAddProgress(price);
});

}  // namespace
