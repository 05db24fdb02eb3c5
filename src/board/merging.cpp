/*
 * Decides what a drop on another cell does, then carries it out. CheckMergeChess is the entry: it
 * sorts the drop into a return, an exchange, a merge or one of three tool effects, trying them in
 * a fixed order. Two equal pieces and the wand both end in MergeChess, which breaks the sand,
 * removes the source, raises the target and only then rolls the rewards, because these depend on
 * the new level. The Check functions for the tools only answer whether a tool applies and change
 * nothing. Each path that alters the pieces by merge or tool also refreshes the orders.
 */
#include "board/merging.h"

#include "board/board_document.h"
#include "board/board_hooks.h"
#include "board/board_input.h"
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "board/orders/taking_goods.h"
#include "board/production.h"
#include "board/slot.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "online/backend/qv_interface.h"
#include "ui/tutorial/guide_page.h"

namespace ChessBoard {
namespace {

constexpr int kMergeCoin = 2000;
/// Push orders follow merges up to this level.
constexpr int kPushOrderLevel = 22;
/// From this new level on, a merge shows the upgrade effect.
constexpr int kUpgradeEffectLevel = 3;
constexpr int kGuideFirstMerge = 2;

/// The highest target level that a tool of level 0, 1 or 2 works on; a tool of another level works on nothing.
int ToolReach(int toolLevel, int base, int step) {
  // With base 4 and step 3 the tool levels 0, 1 and 2 reach target levels 4, 7 and 10; with base 3
  // and step 2 they reach 3, 5 and 7. The -1 lies below every real level, so the callers' `<=`
  // test fails for other tools.
  return toolLevel >= 0 && toolLevel <= 2 ? base + step * toolLevel : -1;
}

bool CopyableChain(int group) { return group != Chess::Dog && group != Chess::ToyBrick; }

/// The dragged piece goes back to its cell, with the glow that it hid while it was held.
void Return(Slot& moveSlot) {
  moveSlot.ResetElementPos(true, false);
  UpdateSelectedSeat(&moveSlot, false);
  moveSlot.ChangeOrderComplete(true);
}

}  // namespace

// The order of the tests matters. Equality comes before the tools, so two equal tools merge
// instead of one working on the other, and the tools come before the plain exchange, which is what
// remains when nothing else fits.
void CheckMergeChess(Slot& moveSlot, Slot& hitNode) {
  if (!moveSlot.isAllowMerge() || !hitNode.isAllowMerge()) {
    if (hitNode.isLocked()) {
      Return(moveSlot);
    } else {
      ExchangeChess(moveSlot, hitNode);
      UpdateSelectedSeat(&hitNode, false);
    }
    return;
  }
  if (moveSlot.EqualElement(hitNode)) {
    if (hitNode.isMaxId()) {
      Return(moveSlot);
    } else {
      MergeChess(moveSlot, hitNode);
      UpdateSelectedSeat(&hitNode, false);
    }
    return;
  }
  // A piece that may merge but is not unlocked accepts only its equal, so tools and exchanges stop
  // here.
  if (!hitNode.isUnlock()) {
    Return(moveSlot);
    return;
  }
  if (CheckDegradeChess(moveSlot, hitNode)) {
    // The tool goes first, so that its own cell is free when GetNearSlot looks for room. The
    // target is lowered before its id is read, which gives the second piece the lower level too.
    // With no free cell, only the lowered target remains.
    moveSlot.RemoveChess(false);
    hitNode.DegradeChess();
    if (Slot* second = GetNearSlot(&hitNode)) second->AddElement(hitNode.id(), hitNode.Position());
    RefreshTaskList();
    UpdateSelectedSeat(nullptr, false);
  } else if (CheckCopyChess(moveSlot, hitNode)) {
    moveSlot.RemoveChess(false);
    if (Slot* copy = GetNearSlot(&hitNode)) copy->AddElement(hitNode.id(), hitNode.Position());
    RefreshTaskList();
    UpdateSelectedSeat(nullptr, false);
  } else if (CheckUniversalMergeChess(moveSlot, hitNode)) {
    MergeChess(moveSlot, hitNode);
    UpdateSelectedSeat(&hitNode, false);
  } else {
    ExchangeChess(moveSlot, hitNode);
    UpdateSelectedSeat(&hitNode, false);
  }
}

bool CheckDegradeChess(const Slot& moveSlot, const Slot& hitNode) {
  if (moveSlot.isEmpty() || hitNode.isEmpty()) return false;
  const int group = moveSlot.chess->group();
  const int level = hitNode.chess->level();
  const int reach = ToolReach(moveSlot.chess->level(), 4, 3);
  if (group == Chess::Scissors) {
    // Level 0 is excluded because there is no lower level to split into.
    return hitNode.isProduct() && hitNode.specialBoxState() == Chess::SpecialBoxState::NotSpecialBox && level >= 1 &&
           level <= reach;
  }
  if (group == Chess::Pliers) return hitNode.isProducer() && level >= 1 && level <= reach;
  return false;
}

bool CheckCopyChess(const Slot& moveSlot, const Slot& hitNode) {
  if (moveSlot.isEmpty() || hitNode.isEmpty() || moveSlot.chess->group() != Chess::Camera) return false;
  return hitNode.isProduct() && CopyableChain(hitNode.chess->group()) &&
         hitNode.chess->level() <= ToolReach(moveSlot.chess->level(), 3, 2);
}

bool CheckUniversalMergeChess(const Slot& moveSlot, const Slot& hitNode) {
  if (moveSlot.isEmpty() || hitNode.isEmpty() || moveSlot.chess->group() != Chess::Wand) return false;
  return hitNode.isProduct() && CopyableChain(hitNode.chess->group()) && !hitNode.isMaxId() &&
         hitNode.chess->level() <= ToolReach(moveSlot.chess->level(), 3, 2);
}

// Expects both cells to hold a piece and the target to be below its highest level; CheckMergeChess
// and CheckUniversalMergeChess test this beforehand.
void MergeChess(Slot& source, Slot& target) {
  SandBreak(target.slotId);
  if (SeasonPointsRun()) {
    // The marks are read while both records still exist, before RemoveChess. Two marked pieces
    // give 3 points, one gives 1.
    const bool sourceMarked = source.Record()["pt"].Bool();
    const bool targetMarked = target.Record()["pt"].Bool();
    if (sourceMarked || targetMarked) {
      GameData::GetSeasonPoint(sourceMarked && targetMarked ? 3 : 1, true);
      target.PlayPassportPtAni();
    }
  }
  const int pieces = PieceCount();
  source.RemoveChess(false);
  target.UpgradeChess();
  RandomMergeReward(target);
  if (target.chess->level() >= kUpgradeEffectLevel) GameUtil::PlayUpgradeAni(target.Position());
  GameUtil::PlaySelectBoxAni();
  target.chess->MergeAni();
  // Unless the merge dropped pieces of its own, only its two cells changed what the orders see; the sand it broke
  // leaves locked pieces, which show no order's mark before or after.
  if (PieceCount() == pieces - 1) {
    RefreshTaskList({&source, &target});
  } else {
    RefreshTaskList();
  }
  if (GuidePage::isGuiding() && !GuidePage::sideGuiding()) {
    if (GameData::PlayerData()["Guide"].Int() == kGuideFirstMerge) QVInterface::PushEvent("Guide", 3, -1);
    GuidePage::CheckShowGuide(true, -1);
  }
  const int newId = target.id();
  if (GameData::PlayerData()["Level"].Int() <= kPushOrderLevel) OrderController::CheckPushOrder(newId);
  BoardHooks::OnUpgrade().Raise({&target, newId});
}

void SandBreak(int slotId) {
  const int row = slotId / kMaxColumn;
  const int column = slotId % kMaxColumn;
  const struct {
    bool onBoard;
    int id;
  } neighbours[] = {
      {column > 0, slotId - 1},
      {column < kMaxColumn - 1, slotId + 1},
      {row > 0, slotId - kMaxColumn},
      {row < kMaxRow - 1, slotId + kMaxColumn},
  };
  bool broke = false;
  for (const auto& neighbour : neighbours) {
    Slot* cell = neighbour.onBoard ? SlotAt(neighbour.id) : nullptr;
    if (!cell || cell->isEmpty() || !cell->isHidden()) continue;
    cell->ChangeState(Chess::ChessState::Locked);
    broke = true;
  }
  if (broke) AudioManager::PlaySound("sfxSandBreak");
}

void RandomMergeReward(Slot& source) {
  const GameConfig::Values& values = GameConfig::Get();
  const int level = source.chess->level();
  // The coins are placed before the bubble, so they get the nearer cell, and they may come from
  // any piece, while the bubble and the event drops need a product.
  if (level >= values.merge_reward_level) AddMergeReward(source);
  if (!source.isProduct()) return;

  const int playerLevel = GameData::PlayerData()["Level"].Int();
  const ItemDatabase::ItemInfo* info = source.info();
  if (playerLevel >= values.bubbleUnlockLevel && info && info->bubbleProbability > 0) {
    const int levels = GameConfig::Database().groupDatabase.ChainLength(source.chess->group());
    const int base = playerLevel <= 10 ? 44 : 39;
    // The threshold falls by 2 for each level below the top of the chain. At player level 10, a
    // level 5 piece in a chain of 8 gives (44 - 4 * 2) / 2 = 18; a piece 11 levels below the top
    // gives 0 and never leaves a bubble.
    const int chance = (base - 4 * (levels - 1 - level)) / 2;
    if (engine::RandomInt(0, 100) < chance) {
      if (Slot* cell = GetNearSlot(&source)) {
        cell->AddElement(source.id(), source.Position());
        cell->ChangeState(Chess::ChessState::Bubble);
        cell->StartCoolDown();
      }
    }
  }
  BoardHooks::OnProductMerge().Raise({source, source.id()});
}

void AddMergeReward(Slot& source) {
  if (Slot* cell = GetNearSlot(&source)) cell->AddElement(kMergeCoin, source.Position());
}

Slot* GetSameSlot(const Slot& source) {
  for (Slot* slot : Board().slots) {
    if (slot != &source && slot->isAllowMerge() && !slot->isEmpty() && slot->EqualElement(source)) return slot;
  }
  return nullptr;
}

Slot* GetSameUnlockSlot(const Slot& source) {
  for (Slot* slot : Board().slots) {
    if (slot->isUnlock() && !slot->isEmpty() && slot->EqualElement(source)) return slot;
  }
  return nullptr;
}

}  // namespace ChessBoard
