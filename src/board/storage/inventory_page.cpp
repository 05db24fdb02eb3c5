/*
 * Draws the two storage rows from the board document and carries out the page's taps. Opening the
 * page refreshes both rows, reusing the cell views made earlier and spawning only those that are
 * lacking. A tap on a filled cell moves its piece to a free board cell and notes that cell in a
 * queue shared through the run state; closing the page empties the queue and plays the leaving
 * effect on each noted cell that still holds a piece. Buying a cell pays first, then extends the
 * saved row, and then updates only the new view and the price.
 */
#include "board/storage/inventory_page.h"

#include <fmt/format.h>

#include "board/board_art.h"
#include "board/chess_board.h"
#include "board/merge_hint.h"
#include "board/orders/order_bar.h"
#include "board/orders/taking_goods.h"
#include "board/production.h"
#include "board/slot.h"
#include "board/storage/inventory.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/base/run_state.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace {

constexpr int kExpandSource = 4;

struct OutQueue {
  std::vector<Slot*> cells;
};

}  // namespace

// ---- One storage cell ----

InventoryItem::InventoryItem(engine::Node root) : Component(std::move(root)) {
  button.SetOnClick([this] { RemoveElement(); });
}

std::vector<Slot*>& InventoryItem::backpackOutQueue() { return engine::RunState<OutQueue>().cells; }

// Binds the view to one saved cell and reads it anew. Filled cells move to the front and empty
// ones to the back, so the shown order differs from the saved one: with pieces in cells 0 and 2 of
// three, the order becomes 2, 0, 1.
void InventoryItem::Refresh(const std::string& rowKey, int index) {
  key = rowKey;
  packId = index;
  const Json record = GameData::ChessBoard()[key][packId];
  if (record.Has("id")) {
    button.SetInteractable(true);
    chessId = record["id"].Int();
    icon.SetSprite(BoardArt::PieceSprite(chessId));
    orders::ShowLevelBadge(icon, chessId);
    icon.SetActive(true);
    Root().MoveToFirst();
    return;
  }
  button.SetInteractable(false);
  // -1 marks the view as empty, and RemoveElement relies on it to ignore a tap.
  chessId = -1;
  icon.SetActive(false);
  Root().MoveToLast();
  // The empty cell has just gone behind the purchase control, so the control is moved to the end
  // again. A row under another parent leaves it alone.
  if (expandPanel && expandPanel.Parent() == Root().Parent()) expandPanel.MoveToLast();
}

void InventoryItem::RemoveElement() {
  if (chessId < 0) return;
  Slot* target = ChessBoard::GetEmptySlot();
  // With no free cell the piece stays stored, and the player only sees the tip.
  if (!target) {
    GameUtil::ShowTip("棋盘已满", Root().WorldPosition(), ChessBoard::kTipSize);
    return;
  }
  target->AddElementFromInventory(key, chessId, packId);
  ChessBoard::UpdateSelectedSeat(target, false);
  ChessBoard::RefreshTaskList();
  if (target->isAuto()) ChessBoard::AutoProduce(*target);
  // The view reads its saved cell again, so this has to follow the move to the board.
  Refresh(key, packId);
  // The effect waits for the page to close.
  backpackOutQueue().push_back(target);
}

// ---- The page ----

InventoryPage::InventoryPage(engine::Node root) : BaseWindow(std::move(root)) {
  ShowPrice();
  expandBtn.OnClick([this] { Expand(); });
  vipUnlockBtn.SetActive(GameConfig::Get().isPay);
  vipUnlockBtn.OnClick([] { PopManager::PopWindowImmediate("VipPage"); });
  ShowVipCountDown();
}

void InventoryPage::ShowPrice() { expandCostText.SetText(fmt::format("<sprite=0>{}", GameData::ExpansionPrice())); }

void InventoryPage::ShowVipCountDown() {
  const int64_t end = GameData::PlayerData()["VipPack"].Long();
  const int64_t now = TimerManager::NowT();
  // Nothing is written without a pack or after its end, so the label keeps its last text. At the
  // exact end it still shows a remainder of 0, although VipPackRuns is already false then.
  if (end >= 1 && end >= now) vipCountDown.SetText(TimerManager::RefreshTimer(end - now));
}

void InventoryPage::RefreshTime() { ShowVipCountDown(); }

// Spawns views until the index exists, so a view's place in the list equals its cell's index in
// the saved row. Views are kept for later refreshes.
InventoryItem& InventoryPage::ItemOf(std::vector<engine::Node>& items, const engine::Node& panel, int index) {
  while (static_cast<int>(items.size()) <= index) {
    const engine::Node item = inventoryItem.Spawn(panel);
    item.SetName("inventoryCell");
    item.Add<InventoryItem>().expandPanel = expandPanel;
    items.push_back(item);
  }
  items[index].SetActive(true);
  return *items[index].Get<InventoryItem>();
}

void InventoryPage::ShowRow(std::vector<engine::Node>& items, const engine::Node& panel, const std::string& key) {
  // Hides every view first; ItemOf shows again just those that the saved row has cells for.
  for (const engine::Node& item : items) item.SetActive(false);
  const int cells = GameData::ChessBoard()[key].Size();
  for (int index = 0; index < cells; ++index) ItemOf(items, panel, index).Refresh(key, index);
}

void InventoryPage::RefreshWindow() {
  // Below its level the storage takes nothing, so the page says when it opens rather than inviting a drag.
  const int unlockLevel = GameConfig::Get().shopUnlockLevel;
  hintText.SetText(GameData::PlayerData()["Level"].Int() < unlockLevel
                       ? fmt::format("仓库{}级解锁，到时把棋子拖到仓库按钮就能存放", unlockLevel)
                       : std::string("拖动棋子到仓库按钮即可存放，点击取出"));
  ShowRow(basicItems, inventoryPanel.Content(), std::string(GameData::kInventory));
  expandPanel.SetActive(GameData::ChessBoard()[GameData::kInventory].Size() < GameData::kMaxInventory);
  const bool vip = GameData::VipPackRuns();
  vipInventoryPanel.SetActive(vip);
  vipInventoryPanelFrame.SetActive(vip);
  vipLockPanel.SetActive(!vip);
  if (vip) {
    ShowRow(vipItems, vipInventoryPanel, std::string(GameData::kVipInventory));
  } else {
    for (const engine::Node& item : vipItems) item.SetActive(false);
  }
}

void InventoryPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  AudioManager::PlaySound("sfxBx");
  QVInterface::PushEvent("ShowPage", 101, -1);
  RefreshWindow();
  spine.SetActive(true);
  // The callback holds its own handle to the skeleton and does not reach through the page.
  const engine::Skeleton opening = spine;
  spine.Play("animation", engine::Loop::kOnce, [opening] { opening.SetActive(false); });
  ChessBoard::Widgets().inventoryIcon.SetSprite(BoardArt::kInventoryOpen);
  if (GuidePage::isGuiding()) {
    QVInterface::PushEvent("Step", 30, -1);
    GuidePage::CheckInventoryGuide(1);
    MyExtensionMethod::ResetCanvasSort(ChessBoard::Widgets().inventoryBtn);
  }
}

void InventoryPage::ActionWhenCloseWindow() {
  BaseWindow::ActionWhenCloseWindow();
  ChessBoard::Widgets().inventoryIcon.SetSprite(BoardArt::kInventoryClosed);
  ChessBoard::StopFindMergeTipsAni();
  // The queue is emptied before the effects run, so the next opening starts without old cells.
  std::vector<Slot*> cells = std::exchange(InventoryItem::backpackOutQueue(), {});
  for (Slot* cell : cells) {
    // A noted cell may have lost its piece since the tap.
    if (!cell->isEmpty()) cell->chess->PlayPutOutBackpackAni();
  }
}

void InventoryPage::Expand() {
  AudioManager::PlaySound("SfxButtonClick");
  const int price = GameData::ExpansionPrice();
  // The limit is checked before paying, so a full row costs no gems. The last cell, bought at 27,
  // costs 50 + 5 x 22 x 23 = 2580.
  if (GameData::ChessBoard()[GameData::kInventory].Size() >= GameData::kMaxInventory) return;
  if (!GameData::TryPayGem(price, kExpandSource)) return;
  const int index = GameData::ExpansionPack();
  // Only the new cell needs drawing. It is empty, so it goes to the back and the purchase control
  // follows it.
  ItemOf(basicItems, inventoryPanel.Content(), index).Refresh(std::string(GameData::kInventory), index);
  // The row is longer now, so the price has to be worked out again.
  ShowPrice();
  expandPanel.SetActive(GameData::ChessBoard()[GameData::kInventory].Size() < GameData::kMaxInventory);
}

SHELLBAY_WINDOW(InventoryPage);
