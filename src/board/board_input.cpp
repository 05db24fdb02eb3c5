/*
 * Turns the pointer's press, hold and release into selecting, dragging and using pieces.
 * UpdateInput handles one pointer state per frame: a press stores the touched cell in
 * selectedMoveIndex, a hold past the threshold sets isDrag, and a release reads both to choose
 * between a drop, a first tap and a second tap. These fields live in the shared board state, and
 * each press resets them. The tutorial's checks can refuse a step before it acts, and CancelTouch
 * closes a touch whose release will not be handled.
 */
#include "board/board_input.h"

#include <fmt/format.h>

#include <functional>

#include "board/board_art.h"
#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/collecting.h"
#include "board/merge_hint.h"
#include "board/merging.h"
#include "board/orders/taking_goods.h"
#include "board/production.h"
#include "board/selected_bar/selected_bar.h"
#include "board/slot.h"
#include "board/storage/inventory.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/input/pointer_switch.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/input.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace ChessBoard {
namespace {

/// A pointer that moves further than this from its press drags the piece.
constexpr float kDragDistance = 30;
/// The tutorial's id for a touch on no cell.
constexpr int kNoCell = -99;
constexpr int kGuideChestWaiting = 16;

bool DragTipsOn() { return GameData::SettingOn(GameData::kTipSetting); }

/// The tool test of a dragged tool, or none for a piece that is no splitting, copying or raising tool.
std::function<bool(const Slot&, const Slot&)> ToolTest(const Slot& dragged) {
  switch (dragged.chess->group()) {
    case Chess::Scissors:
    case Chess::Pliers:
      return CheckDegradeChess;
    case Chess::Camera:
      return CheckCopyChess;
    case Chess::Wand:
      return CheckUniversalMergeChess;
    default:
      return {};
  }
}

/// Dims the cells where a dragged tool cannot act; cells with the same piece below the top stay bright.
void DimForTool(const Slot& dragged) {
  const auto test = ToolTest(dragged);
  if (!test) return;
  for (Slot* slot : Board().slots) {
    const bool samePiece = slot->EqualElement(dragged) && !slot->isMaxId();
    // A cell with the same piece skips both tests, so it stays bright even when it is not
    // unlocked.
    if (!samePiece && (!slot->isUnlock() || !test(dragged, *slot))) slot->chess->SetDimmed(true);
  }
}

void Undim() {
  for (Slot* slot : Board().slots) slot->chess->SetDimmed(false);
}

void EndHints() {
  GameUtil::HideToolTipsAni();
  GameUtil::HideMergeTipsAni();
  StopFindMergeTipsAni();
}

/// The touch begins; false when the tutorial refuses it and the rest of the frame is skipped.
bool Press(Vec2 position) {
  State& board = Board();
  board.originPos = position;
  board.isDrag = false;
  board.selectedMoveIndex = -1;
  Slot* hit = GetHitSlot(position);
  if (hit) {
    // A window or another control over the board takes the touch instead.
    const engine::Node control = engine::ControlAt(position);
    // The cell's own root may be the control found, so only a different control cancels the hit.
    if (control && !(control == hit->Root())) hit = nullptr;
  }
  // Returns with selectedMoveIndex at -1, so the hold and release that follow have no cell to act
  // on.
  if (!hit || hit->isEmpty() || hit->isHidden()) return true;
  // Refused only when the tutorial allows neither a tap on this cell nor a drag from it; a cell
  // allowed for either must still register the press.
  if (CheckGuideInterceptClick(hit) && CheckGuideInterceptDrag(hit, true)) return false;
  StopFindMergeTipsAni();
  board.findMergeTipsTime = -1;
  board.selectedMoveIndex = hit->slotId;
  GameUtil::RefreshSelectedBox(true, hit);
  UpdateDetailInfo(hit);
  return true;
}

void Hold(Vec2 position) {
  State& board = Board();
  Slot* cell = SlotAt(board.selectedMoveIndex);
  // The distance is measured from the press point, not from the last frame, so a slow drag counts
  // too. Once isDrag is set, moving back does not end the drag.
  if (cell && !board.isDrag && (position - board.originPos).Length() > kDragDistance && cell->isAllowMove()) {
    board.isDrag = true;
    cell->DragElement();
    GameUtil::RefreshSelectedBox(false, nullptr);
    DimForTool(*cell);
    if (DragTipsOn()) PlayDragTip(*cell);
  }
  if (board.isDrag && cell) {
    RefreshMovePos(position);
    CheckMergeTargetTipsAni(position);
  }
}

// The outcomes are tried in order: the tutorial's refusal, another cell that is not hidden,
// storage, and finally the return home. A release over the piece's own cell or off the grid also
// goes through the storage test.
void Drop(Slot& cell, Vec2 position) {
  Undim();
  StopDragTip();
  Slot* hit = GetHitSlot(position);
  if (CheckGuideInterceptDrag(hit, false)) {
    cell.ResetElementPos(true, false);
    UpdateSelectedSeat(&cell, false);
    cell.ChangeOrderComplete(true);
  } else if (hit && !hit->isHidden() && hit != &cell) {
    CheckMergeChess(cell, *hit);
  } else if (CheckPutInBackpack(cell, position)) {
    // The check above has already put the piece into the inventory, so what remains is to clear
    // its cell.
    cell.RemoveChess(false);
    UpdateSelectedSeat(nullptr, false);
    RefreshTaskList();
    PlayPutInBackpackAni();
  } else {
    cell.ResetElementPos(true, false);
    UpdateSelectedSeat(&cell, false);
    PlayBackpackTipAni(false);
    cell.ChangeOrderComplete(true);
  }
}

/// The selected unlocked piece is tapped again; false when the tutorial refuses it.
bool SecondTap(Slot& cell) {
  // The order of the tests sets their priority: a chest waiting to be opened is handled before its
  // products are considered, and a box with products before currency, cards and tools.
  if (CheckGuideInterceptClick(&cell)) return false;
  const ItemDatabase::BoxInfo* box = cell.boxInfo();
  const int group = cell.chess->group();
  if (cell.specialBoxState() == Chess::SpecialBoxState::WaitOpen) {
    if (GuidePage::isGuiding()) {
      // While the tutorial runs, the tap goes to the guide and the chest is not unlocked here.
      GuidePage::CheckShowGuide(false, kGuideChestWaiting);
    } else {
      UnlockSelectedChest();
    }
    UpdateSelectedSeat(&cell, true);
  } else if (box && !box->products.empty()) {
    if (cell.isCharge()) {
      AudioManager::PlaySound("SfxProducerCD");
      GameUtil::ShowTip("充能", cell.Position(), kTipSize);
      UpdateSelectedSeat(&cell, true);
    } else {
      RandomChess(cell, false);
    }
  } else if (cell.isCurrency() && (group != Chess::MusicFestival || cell.isMaxId())) {
    // A MusicFestival piece is collected only at its top level; below that the tap falls through
    // to the later tests.
    CollectCurrency(cell);
  } else if (group == Chess::CardChest && cell.isMaxId()) {
    const int unlockLevel = GameConfig::Get().cardUnlockLevel;
    // Reaching the level is enough: if 10 is required, level 9 gets the tip and level 10 collects
    // the card.
    if (GameData::PlayerData()["Level"].Int() < unlockLevel) {
      GameUtil::ShowTip(fmt::format("{}级开启", unlockLevel), cell.Position(), kTipSize);
    } else {
      CollectCard(cell);
    }
  } else if (!cell.isTool()) {
    // After this branch only tools remain. One that is neither Hourglass nor Stopwatch matches
    // nothing, so the tap leaves it alone and still counts as handled.
    UpdateSelectedSeat(&cell, true);
  } else if (group == Chess::Hourglass) {
    CollectHourglass(cell);
  } else if (group == Chess::Stopwatch) {
    CollectStopwatch(cell);
  }
  return true;
}

bool FirstTap(Slot& cell) {
  // As at the press, both checks must refuse, so a cell allowed only as the start of a drag can
  // still be selected.
  if (CheckGuideInterceptClick(&cell) && CheckGuideInterceptDrag(&cell, true)) return false;
  if (GuidePage::isGuiding()) {
    const int group = cell.chess->group();
    if (cell.specialBoxState() == Chess::SpecialBoxState::WaitOpen) {
      GuidePage::CheckShowGuide(false, kGuideChestWaiting);
    } else if (group >= Chess::Scissors && group <= Chess::Wand) {
      // Relies on the groups from Scissors to Wand lying side by side in the enum; a group
      // inserted between them would trigger the tool guide too.
      GuidePage::CheckToolGuide(nullptr, 1);
    }
  }
  UpdateSelectedSeat(&cell, true);
  return true;
}

/// The touch ends; false when the tutorial refuses a tap and the rest of the frame is skipped.
bool Release(Vec2 position) {
  State& board = Board();
  Slot* cell = SlotAt(board.selectedMoveIndex);
  if (cell && cell->isEmpty()) {
    // The piece was taken away under the finger.
    CancelTouch();
    return true;
  }
  if (cell) {
    bool acted = true;
    if (board.isDrag) {
      // Drop deals with a tutorial refusal itself by sending the piece home, so `acted` stays true
      // and the touch is still cleared below.
      Drop(*cell, position);
    } else if (cell == board.selectedSlot && cell->isUnlock()) {
      // A selected piece that is not unlocked takes the first-tap path again, so tapping it twice
      // does not use it.
      acted = SecondTap(*cell);
    } else {
      acted = FirstTap(*cell);
    }
    if (!acted) return false;
    EndHints();
  }
  board.selectedMoveIndex = -1;
  board.isDrag = false;
  return true;
}

}  // namespace

void UpdateInput() {
  State& board = Board();
  if (!board.started) return;
  if (!PointerSwitch::MouseEnable()) {
    // With the pointer switched off its release would go unread, so the touch is ended here.
    // CancelTouch sets the index to -1, which keeps this from repeating every frame.
    if (board.selectedMoveIndex >= 0) CancelTouch();
    return;
  }
  const engine::PointerState& pointer = engine::Pointer();
  if (pointer.down) {
    if (!Press(pointer.position)) return;
  } else if (pointer.held) {
    Hold(pointer.position);
  } else if (pointer.up) {
    if (!Release(pointer.position)) return;
  }
  const Parts& parts = Widgets();
  if (parts.rewardBtn.Active()) parts.rewardIcon.SetScale(GameUtil::PlayRewardAni());
}

void CancelTouch() {
  State& board = Board();
  Slot* cell = SlotAt(board.selectedMoveIndex);
  // Only a drag has dimmed cells and moved the piece; a plain press needs just its fields and the
  // selection restored.
  if (cell && board.isDrag) {
    Undim();
    StopDragTip();
    cell->ResetElementPos(true, false);
    cell->ChangeOrderComplete(true);
    PlayBackpackTipAni(false);
    GameUtil::HideMergeTipsAni();
    GameUtil::HideToolTipsAni();
  }
  board.isDrag = false;
  board.selectedMoveIndex = -1;
  if (!board.started) return;
  Slot* selected = board.selectedSlot;
  // The press moved the box and the details to the touched cell without selecting it, so both go
  // back to selectedSlot, or to nothing when it is null.
  GameUtil::RefreshSelectedBox(selected != nullptr, selected);
  UpdateDetailInfo(selected);
}

Slot* GetHitSlot(Vec2 position) {
  const State& board = Board();
  const Vec2 tl = board.topLeft;
  const Vec2 br = board.bottomRight;
  if (!(position.x > tl.x && position.y < tl.y && position.x < br.x && position.y > br.y)) return nullptr;
  // Y grows upward, so rows are counted down from the top edge. With sideLen 100 and the top left
  // at (0, 700), the point (250, 430) gives column 2 and row 2, hence index 2 + 2 * kMaxColumn.
  const int column = static_cast<int>((position.x - tl.x) / board.sideLen);
  const int row = static_cast<int>((tl.y - position.y) / board.sideLen);
  // Needed before the index is formed: a column equal to kMaxColumn would otherwise wrap to the
  // first cell of the next row.
  if (!BorderCheck(row, column)) return nullptr;
  return SlotAt(column + row * kMaxColumn);
}

bool CheckGuideInterceptClick(const Slot* hitNode) {
  if (!GuidePage::isGuiding()) return false;
  // A touch on no cell is compared as kNoCell, so it passes only when the tutorial's allowed slot
  // has that same value.
  return (hitNode ? hitNode->slotId : kNoCell) != GuidePage::allowClickSlot();
}

bool CheckGuideInterceptDrag(const Slot* hitNode, bool isTouchDown) {
  if (!GuidePage::isGuiding()) return false;
  const int id = hitNode ? hitNode->slotId : kNoCell;
  return id != (isTouchDown ? GuidePage::allowDragStartSlot() : GuidePage::allowDragEndSlot());
}

void RefreshMovePos(Vec2 position) {
  if (Slot* cell = SlotAt(Board().selectedMoveIndex)) cell->SetElementPos(position);
}

void PlayDragTip(Slot& source) {
  if (source.isMaxId() || source.specialBoxState() == Chess::SpecialBoxState::Opened) return;
  State& board = Board();
  board.dragTipSlot = GetSameSlot(source);
  if (board.dragTipSlot) board.dragTipSlot->chess->PlayDragTipAni();
}

void StopDragTip() {
  if (Slot* slot = Board().dragTipSlot) slot->chess->StopDragTipAni();
}

void ExchangeChess(Slot& source, Slot& target) {
  Slot* free = GetNearSlot(&target);
  // Kept in a local because the source receives another piece before the target takes this one.
  Chess* dragged = source.chess;
  if (target.isEmpty() || !free) {
    GameData::ExChangeChess(source.slotId, target.slotId);
    source.ChangeElement(target.chess);
    target.ChangeElement(dragged);
  } else {
    // Records and pieces must move alike, or the save and the screen would disagree. With A
    // dragged onto B and E standing for the free cell's content, the source gets E, the free cell
    // B and the target A.
    GameData::ExChangeChess(source.slotId, target.slotId, free->slotId);
    Chess* pushed = target.chess;
    source.ChangeElement(free->chess);
    free->ChangeElement(pushed);
    target.ChangeElement(dragged);
  }
  GetAutoProducer();
}

bool CheckPutInBackpack(Slot& moveSlot, std::optional<Vec2> point) {
  if (moveSlot.isBubble()) return false;
  if (moveSlot.specialBoxState() == Chess::SpecialBoxState::Opening) {
    GameUtil::ShowTip("正在解锁", moveSlot.Position(), kTipSize);
    return false;
  }
  // Without a point the position test is skipped, so a caller can store a piece that was not
  // dropped on the button.
  if (point && !PackContainsPoint(*point)) return false;
  const int unlockLevel = GameConfig::Get().shopUnlockLevel;
  if (GameData::PlayerData()["Level"].Int() < unlockLevel) {
    GameUtil::ShowTip(fmt::format("{}级解锁", unlockLevel), moveSlot.Position(), kTipSize);
    return false;
  }
  // This call does the storing, so a true result obliges the caller to clear the cell, as Drop
  // does.
  if (GameData::AddIntoInventory(moveSlot.slotId)) return true;
  if (GameData::VipPackRuns()) {
    GameUtil::ShowTip("仓库已满", moveSlot.Position(), kTipSize);
  } else {
    PopManager::PopWindow("VipPage");
  }
  return false;
}

bool PackContainsPoint(Vec2 point) { return Widgets().inventoryBtn.Shown() && Board().backpackBounds.Contains(point); }

void PlayBackpackTipAni(bool isIn) {
  State& board = Board();
  const Parts& parts = Widgets();
  // Acts only on a change, so repeated calls with the same value do not restart the animation.
  if (isIn == board.inBackpackArea) return;
  board.inBackpackArea = isIn;
  if (isIn) {
    parts.inventoryIcon.SetSprite(BoardArt::kInventoryOpen);
    parts.inventorySpine.SetActive(true);
    parts.inventorySpine.Play("began");
    parts.inventorySpine.Queue("stay", engine::Loop::kForever);
  } else {
    parts.inventoryIcon.SetSprite(BoardArt::kInventoryClosed);
    const engine::Skeleton spine = parts.inventorySpine;
    // Hidden from the callback and not right after Play, or the closing animation would not be
    // seen.
    spine.Play("end", engine::Loop::kOnce, [spine] { spine.SetActive(false); });
  }
}

void PlayPutInBackpackAni() {
  const Parts& parts = Widgets();
  parts.inventoryIcon.SetSprite(BoardArt::kInventoryClosed);
  const engine::Skeleton spine = parts.inventorySpine;
  spine.SetActive(true);
  spine.Play("end2", engine::Loop::kOnce, [spine] { spine.SetActive(false); });
  // Set directly, because PlayBackpackTipAni(false) would play "end" over the "end2" started here.
  Board().inBackpackArea = false;
}

void SelectChess(int selectIndex) {
  Slot* selected = Board().selectedSlot;
  if (!selected || selected->isEmpty()) return;
  const int group = selected->chess->group();
  int chosen = -1;
  // Depends on the enum order from MotherSelectChest1 to NormalSelectChest2. These groups offer
  // the box's product list, while the two below offer a list saved under the piece's id.
  if (group >= Chess::MotherSelectChest1 && group <= Chess::NormalSelectChest2) {
    const ItemDatabase::BoxInfo* box = selected->boxInfo();
    if (box && selectIndex >= 0 && selectIndex < static_cast<int>(box->products.size())) {
      chosen = box->products[selectIndex].id;
    }
  } else if (group == Chess::SelectChest || group == Chess::AdvancedSelectChest) {
    const Json offers = GameData::ChessBoard()["SelectChest"][std::to_string(selected->id())];
    if (selectIndex >= 0 && selectIndex < offers.Size()) chosen = offers[selectIndex].Int();
  }
  // Still -1 for any other group and for an index outside the list, in which case nothing changes.
  if (chosen < 0) return;
  selected->AddElementFromSelect(chosen, *selected);
  UpdateSelectedSeat(selected, false);
  RefreshTaskList();
}

bool BorderCheck(int row, int column) { return row >= 0 && row < kMaxRow && column >= 0 && column < kMaxColumn; }

}  // namespace ChessBoard
