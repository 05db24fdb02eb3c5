/*
 * Suggests a next move after a pause and marks what a dragged piece would do where it hovers.
 * findMergeTipsTime drives the first part: above 0 it counts down in TickMergeHint, and at 0 or
 * below a hint has been given and the countdown rests. StopFindMergeTipsAni clears the hint and
 * starts a new countdown. The drag marks are separate and follow the pointer through
 * CheckMergeTargetTipsAni.
 */
#include "board/merge_hint.h"

#include "board/board_input.h"
#include "board/chess_board.h"
#include "board/merging.h"
#include "board/orders/order.h"
#include "board/orders/order_controller.h"
#include "board/production.h"
#include "board/slot.h"
#include "board/storage/inventory.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/motion/clock.h"
#include "ui/tutorial/guide_page.h"

namespace ChessBoard {
namespace {

/// Below this level the hint comes after a second, from it after three.
constexpr int kQuickHintLevel = 3;
/// Up to this level the hint also points at the story task, a finished order or the best producer.
constexpr int kBeginnerLevel = 10;

int PlayerLevel() { return GameData::PlayerData()["Level"].Int(); }

/// Two pieces to merge, a locked one with a free partner first.
bool HintPair() {
  const std::vector<Slot*>& slots = Board().slots;
  for (Slot* slot : slots) {
    if (slot->isEmpty() || !slot->isLocked() || slot->isMaxId()) continue;
    // A partner that an order needs is refused, and the search goes on with the next locked slot.
    Slot* partner = GetSameUnlockSlot(*slot);
    if (partner && !partner->isInOrder()) {
      GameUtil::PlayMergeTipsAni(*slot, *partner);
      return true;
    }
  }
  for (Slot* slot : slots) {
    // A piece wanted by an order is not offered as the first of the pair, nor is an opened special
    // box or a piece at its top level.
    if (slot->isEmpty() || !slot->isUnlock() || slot->isMaxId() || slot->isInOrder() ||
        slot->specialBoxState() == Chess::SpecialBoxState::Opened) {
      continue;
    }
    if (Slot* partner = GetSameSlot(*slot)) {
      GameUtil::PlayMergeTipsAni(*slot, *partner);
      return true;
    }
  }
  return false;
}

}  // namespace

void ResetFindMergeTipsTime() { Board().findMergeTipsTime = PlayerLevel() < kQuickHintLevel ? 1 : 3; }

void StopFindMergeTipsAni() {
  // Tested before the reset below, which makes the time positive again. While the guide runs, the
  // click pointer is left to it.
  if (Board().findMergeTipsTime <= 0) {
    if (!GuidePage::isGuiding()) GuidePage::RefreshClickPointer({});
    GameUtil::StopMergeTipsAni();
  }
  ResetFindMergeTipsTime();
}

// A value of 0 or less rests the countdown without playing a hint, until the next reset.
void SetFindMergeTipsTime(float seconds) { Board().findMergeTipsTime = seconds; }

void TickMergeHint() {
  State& board = Board();
  // Without the test for 0 the hint would start again on each tick. From 3, the third call reaches
  // 0 and plays it. With hints off or the guide running, the time keeps its value.
  if (!GameData::SettingOn(GameData::kTipSetting) || board.findMergeTipsTime <= 0 || GuidePage::isGuiding()) return;
  board.findMergeTipsTime -= 1;
  if (board.findMergeTipsTime <= 0) FindMergeTipsAni();
}

// The first suggestion that applies wins: for beginners the story task, then a finished order; for
// everyone a pair to merge; then a producer to tap while there is room, or one to store when the
// board is full.
void FindMergeTipsAni() {
  const bool beginner = PlayerLevel() <= kBeginnerLevel;
  if (beginner) {
    const engine::Button task = Widgets().taskBtn;
    if (task && task.Shown()) {
      const std::vector<engine::Node> children = task.Children();
      GuidePage::RefreshClickPointer(children.size() > 1 ? children[1] : engine::Node(task));
      return;
    }
    if (Order* order = OrderController::FindCompleteOrder()) {
      GuidePage::RefreshClickPointer(order->serveButton);
      return;
    }
  }
  if (HintPair()) return;
  if (GetEmptySlot()) {
    if (!beginner) return;
    Slot* best = nullptr;
    for (Slot* slot : Board().slots) {
      // The strict comparison keeps the first slot among equals: levels 2, 3, 3 choose the first
      // 3.
      if (slot->isCanProduce() && (!best || slot->chess->level() > best->chess->level())) best = slot;
    }
    if (best && best->chess->level() >= 1) GuidePage::PointAt(best->Position());
    return;
  }
  // The board is full here, so storing a producer helps only if the inventory has a free place.
  if (!GameData::InventoryHaveEmptySlot()) return;
  Slot* best = nullptr;
  for (Slot* slot : Board().slots) {
    if (slot->isEmpty() || !slot->isUnlock() || !slot->isProduct() || slot->isInOrder()) continue;
    if (!best || slot->chess->level() > best->chess->level()) best = slot;
  }
  if (best) GameUtil::PlayInventoryInTipAni(*best);
}

void CheckMergeTargetTipsAni(Vec2 pointer) {
  const State& board = Board();
  Slot* dragged = SlotAt(board.selectedMoveIndex);
  if (!dragged) return;
  Slot* target = GetHitSlot(pointer);
  GameUtil::BoardMarks& marks = GameUtil::Marks();
  // Off the mergeable slots, or still over its own, the piece can only go to the pack.
  if (!target || !target->isAllowMerge() || target == dragged) {
    if (PackContainsPoint(pointer)) {
      if (dragged->isAllowPutInBackpack()) PlayBackpackTipAni(true);
    } else {
      PlayBackpackTipAni(false);
      GameUtil::HideMergeTipsAni();
      GameUtil::HideToolTipsAni();
    }
    return;
  }
  // The plain merge is tested before the tools, so a piece over its equal gets the merge mark even
  // if a tool check would pass too.
  if (!dragged->isBubble() && !target->isMaxId() && target->EqualElement(*dragged)) {
    // Refreshed only when the mark is off or the target has changed, so holding the piece over one
    // slot does not start it anew.
    if (!marks.mergeTargetTipShow || marks.mergeTarget != target) GameUtil::RefreshMergeTargetTip(true, target);
    GameUtil::HideToolTipsAni();
  } else if (target->isUnlock() && (CheckDegradeChess(*dragged, *target) || CheckCopyChess(*dragged, *target) ||
                                    CheckUniversalMergeChess(*dragged, *target))) {
    if (!marks.mergeToolTipShow || marks.toolTarget != target) GameUtil::RefreshToolTargetTip(true, target);
    GameUtil::HideMergeTipsAni();
  } else {
    GameUtil::HideMergeTipsAni();
    GameUtil::HideToolTipsAni();
  }
  // The pointer is over another slot in all three cases above, so the pack's mark goes off.
  PlayBackpackTipAni(false);
}

}  // namespace ChessBoard
