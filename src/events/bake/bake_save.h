// The bake event's class save: the 25 cells of its own board, the stack of pieces waiting to be placed, the highest
// piece reached and the gift shop's tier.
#pragma once

#include <vector>

#include "core/save/class_save.h"

/// The bake board is 5 x 5; cell = row x 5 + column, row 0 at the top.
inline constexpr int kBakeColumns = 5;
inline constexpr int kBakeRows = 5;
inline constexpr int kBakeCells = kBakeColumns * kBakeRows;
/// An empty cell's id.
inline constexpr int kBakeEmpty = -1;
/// The top bake piece; bake pieces are 0 to this.
inline constexpr int kBakeTopPiece = 10;

/// Ids from -99 to 99 are bake pieces; any other id is a piece of the main catalogue.
constexpr bool IsBakeId(int id) { return id >= -99 && id <= 99; }

struct BakeSaveData : BaseAcitivityData {
  struct BakeSlot {
    int id = kBakeEmpty;
    /// How many products the piece in this cell has handed out.
    int useTime = 0;
    void Members(engine::JsonMembers& map) { map("id", id)("useTime", useTime); }
  };

  std::vector<BakeSlot> slots;
  /// Bake piece ids waiting to be placed; the last one is the top.
  std::vector<int> gainSlots;
  /// The highest bake piece reached on this board; -1 on a new one.
  int milestone = -1;

  // The gift shop's tier is the base's "rechargeLevel", -1 until it is first needed; `saveTime` is the second from
  // which the page may open the gift shop by itself; `extraShopTime` counts the paid pack (0) and the free one (1).

  BakeSaveData() : BaseAcitivityData("BakeSaveData") { rechargeLevel = -1; }
  void Members(engine::JsonMembers& map) override {
    BaseAcitivityData::Members(map);
    map("slots", slots)("gainSlots", gainSlots)("milestone", milestone);
  }
};
