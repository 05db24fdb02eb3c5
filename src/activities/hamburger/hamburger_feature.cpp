// The weekly hamburger event on the board: hamburgers dropped by paid productions, picked up for points once they
// have reached the round's level.
#include "activities/activity_calls.h"
#include "activities/board_widgets.h"
#include "activities/week_slot.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/feedback/game_util.h"
#include "engine/base/random.h"

namespace {

constexpr int kHamburgerChain = Chess::Hamburger;
/// The drop: 8 in 100.
constexpr int kDropRoll = 7;
constexpr int kFlownIcons = 5;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PaidProduction& made) {
  if (!WeekSlot::StepRuns(WeekSlot::kHamburger)) return;
  if (engine::RandomInt(0, 100) <= kDropRoll)
    ChessBoard::DropBeside(made.source, kHamburgerChain * 100 + made.costMultiple);
});

SHELLBAY_HOOK(BoardHooks::OnPieceCollected(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PieceCollected& picked) {
  if (*picked.taken || picked.id / 100 != kHamburgerChain) return;
  const Vec2 from = picked.slot.Position();
  const int round = WeekSlot::NodeOf(WeekSlot::kHamburger)["reward"]["round"].Int();
  if (picked.slot.chess->level() < round && !picked.slot.isMaxId()) {
    GameUtil::ShowTip("升级后使用", from, ChessBoard::kTipSize);
    return;
  }
  const ItemDatabase::ItemInfo* info = picked.slot.info();
  *picked.taken = true;
  // Only into its own node: the week may have moved on since the piece was dropped.
  if (!WeekSlot::NodeOf(WeekSlot::kHamburger).Empty()) GameData::GetHamburgerPoint(info ? info->price : 0);
  AudioManager::PlaySound("SfxMergeCollectExperience");
  const engine::Image target = ChessBoard::hamburgCurrency();
  ChessBoard::FlyToWidget(target ? target.GetSprite() : engine::Sprite(), from, target,
                          {.collected = kFlownIcons, .orderBarChild = WeekSlot::kOrderBarChild});
});

}  // namespace
