/*
 * Moves piece records between the board document's "Slot" cells and its two storage rows, basic
 * and VIP. A record is cloned on each move, so the two places never share one. Emptying a cell
 * puts an empty object in its place instead of erasing it, which keeps the row's length and the
 * other pieces' indexes. Storing leaves the save to the caller, while removing and expanding save
 * the board themselves.
 */
#include "board/storage/inventory.h"

#include "board/board_document.h"
#include "core/clock/timer_manager.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"

namespace GameData {
namespace {

Json Cells(std::string_view key) { return ChessBoard()[key]; }

/// The first cell of a row that holds no piece; -1 when all are taken.
int FirstEmpty(const Json& cells) {
  for (int index = 0; index < cells.Size(); ++index) {
    if (!HasChess(cells[index])) return index;
  }
  return -1;
}

// True at the first cell without members; a row of no cells gives false, as a full one does.
bool HasNoMembers(const Json& cells) {
  for (const Json& cell : cells.Items()) {
    if (cell.Empty()) return true;
  }
  return false;
}

}  // namespace

bool VipPackRuns() { return TimerManager::NowT() < PlayerData()["VipPack"].Long(); }

bool AddIntoInventory(int sourceId) {
  const Json record = SlotRecord(sourceId).Clone();
  if (VipPackRuns()) {
    const Json vip = Cells(kVipInventory);
    if (const int index = FirstEmpty(vip); index >= 0) {
      vip.Set(index, record);
      return true;
    }
  }
  // With the VIP row full or its pack over, the piece falls through to here.
  const Json basic = ChessBoard().Ensure(kInventory, Json::Array());
  if (const int index = FirstEmpty(basic); index >= 0) {
    basic.Set(index, record);
    return true;
  }
  return false;
}

void AddChessFromInventory(std::string_view key, int slotId, int packId) {
  ChessBoard()["Slot"].Set(slotId, Cells(key)[packId].Clone());
  RemoveInventoryItem(key, packId);
}

void RemoveInventoryItem(std::string_view key, int packId) {
  const Json cells = Cells(key);
  // An index outside the row changes nothing and saves nothing.
  if (packId < 0 || packId >= cells.Size()) return;
  cells.Set(packId, Json::Object());
  SaveBoard();
}

int ExpansionPack() {
  const Json basic = ChessBoard().Ensure(kInventory, Json::Array());
  basic.Push(Json::Object());
  SaveBoard();
  return basic.Size() - 1;
}

int ExpansionPrice() {
  const int bought = std::max(0, Cells(kInventory).Size() - 5);
  // Each purchase raises the price by 10 more than the last: 5 cells give 50, 6 give 60, 7 give
  // 80, 8 give 110.
  return 50 + 5 * bought * (bought + 1);
}

void LockVipInventory() {
  const Json vip = Cells(kVipInventory);
  for (int index = 0; index < vip.Size(); ++index) {
    if (!HasChess(vip[index])) continue;
    AddReward(Json::Array({Json::Object({{"id", vip[index]["id"].Int()}, {"count", 1}})}), "", kGrantSource);
    // Clearing keeps the row's size, so the loop's next index still points at the next piece.
    RemoveInventoryItem(kVipInventory, index);
  }
}

bool InventoryHaveEmptySlot() {
  if (VipPackRuns() && HasNoMembers(Cells(kVipInventory))) return true;
  return HasNoMembers(Cells(kInventory));
}

}  // namespace GameData
