// The board document's cell records: the writers that change them, each ending with a save of the whole document,
// and the reads that every rule of the board shares. A cell record is {} for an empty cell, otherwise {"id", "mask",
// "cdT", "total", "round", "pt"}; the key "id" is what marks a cell as taken, since {} reads as piece 0.
#pragma once

#include <cstdint>

#include "board/chess.h"
#include "engine/json/json.h"

namespace GameData {

// ---- Writers of "Slot" ----

/// A fresh record for a piece placed, upgraded, degraded or chosen: no timer, no count, free, unmarked.
void ChangeChess(int slotId, int chessId);
void RemoveChess(int slotId);
/// Swaps two records.
void ExChangeChess(int sourceId, int targetId);
/// Rotates three: source takes newId's record, newId the target's, and the target the source's.
void ExChangeChess(int sourceId, int targetId, int newId);
/// Writes the state as "mask"; a bubble is written as 0.
void ChangeState(int slotId, Chess::ChessState state);
/// "cdT" = now; with `lcd` the cooldown round also advances (-1, 0, 1, 2, 0, ...).
void StartCoolDown(int slotId, bool lcd);
/// "cdT" = 0; with `lcd` the round's count also returns to 0.
void EndCoolDown(int slotId, bool lcd);
/// "total" += value.
void ProduceChess(int slotId, int value);

// ---- Reads ----

/// The record of a cell; a missing node outside the array.
Json SlotRecord(int slotId);
/// Whether a record holds a piece.
inline bool HasChess(const Json& record) { return record.Has("id"); }
/// "cdT" in full: the stamps outlive 2038.
inline int64_t TimerStart(const Json& record) { return record["cdT"].Long(); }

}  // namespace GameData
