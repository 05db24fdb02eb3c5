/*
 * Changes cell records in the save's "Slot" array and saves the board after each change. The
 * writers get the array, and a cell's record where needed, through helpers that create what is
 * absent, while the read goes straight to the document. A record is a handle into that document,
 * so setting a key on it changes what gets saved.
 */
#include "board/board_document.h"

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"

namespace GameData {
namespace {

Json Slots() { return ChessBoard().Ensure("Slot", Json::Array()); }

/// A record to write into: the cell's object, made one when the document holds something else there.
Json WritableRecord(int slotId) {
  const Json slots = Slots();
  Json record = slots[slotId];
  if (!record.IsObject()) record = slots.Set(slotId, Json::Object());
  return record;
}

}  // namespace

Json SlotRecord(int slotId) { return ChessBoard()["Slot"][slotId]; }

void ChangeChess(int slotId, int chessId) {
  const Json record = WritableRecord(slotId);
  record.Set("id", chessId);
  record.Set("mask", 0);
  // A timer that never started is -1, while EndCoolDown leaves 0, so the two stay distinguishable.
  record.Set("cdT", -1);
  record.Set("total", 0);
  record.Set("round", -1);
  record.Set("pt", false);
  SaveBoard();
}

void RemoveChess(int slotId) {
  Slots().Set(slotId, Json::Object());
  SaveBoard();
}

void ExChangeChess(int sourceId, int targetId) {
  const Json slots = Slots();
  // Cloned first, because the next line overwrites the source's cell before the target receives
  // it.
  const Json source = slots[sourceId].Clone();
  slots.Set(sourceId, slots[targetId].Clone());
  slots.Set(targetId, source);
  SaveBoard();
}

void ExChangeChess(int sourceId, int targetId, int newId) {
  const Json slots = Slots();
  // With A in source, B in target and C in newId, the cells end as C, A and B; each record is read
  // before it is overwritten.
  const Json source = slots[sourceId].Clone();
  slots.Set(sourceId, slots[newId].Clone());
  slots.Set(newId, slots[targetId].Clone());
  slots.Set(targetId, source);
  SaveBoard();
}

void ChangeState(int slotId, Chess::ChessState state) {
  const int mask = state == Chess::ChessState::Bubble ? 0 : static_cast<int>(state);
  WritableRecord(slotId).Set("mask", mask);
  SaveBoard();
}

void StartCoolDown(int slotId, bool lcd) {
  const Json record = WritableRecord(slotId);
  record.Set("cdT", TimerManager::NowT());
  if (lcd) {
    const int round = record["round"].Int() + 1;
    record.Set("round", round < 3 ? round : 0);
  }
  SaveBoard();
}

void EndCoolDown(int slotId, bool lcd) {
  const Json record = WritableRecord(slotId);
  if (lcd) record.Set("total", 0);
  record.Set("cdT", 0);
  SaveBoard();
}

void ProduceChess(int slotId, int value) {
  WritableRecord(slotId).Add("total", value);
  SaveBoard();
}

}  // namespace GameData
