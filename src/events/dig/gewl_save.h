// The treasure dig's class save, stored in the player document under "GewlSaveData": the level dug now, its sand
// (which cells are dug, and what each dug cell uncovered), the treats buried in it and the pickaxes held. The event's
// end leaves it as it stands, but for a level whose treats are all found: that one is paid once, the payment and the
// next level stored together; the next window begins it anew.
#pragma once

#include <optional>
#include <vector>

#include "core/save/class_save.h"

/// One treat buried in the level dug now.
struct GewlBrickData {
  int id = 0;           ///< Its brick row, by position.
  int pos = 0;          ///< The top left cell of its box: column + row x the field's width.
  int unLockCount = 0;  ///< Its cells still under sand; found at 0.

  void Members(engine::JsonMembers& map) { map("id", id)("pos", pos)("unLockCount", unLockCount); }
};

struct GewlSaveData : BaseAcitivityData {
  /// The level dug now, from 0; the number of levels once the last is cleared.
  int level = 0;
  /// The sand by [column][row]: 0 sand, -1 dug and empty, k dug and part of treat k (from 1). Null before the first
  /// layout.
  std::optional<std::vector<std::vector<int>>> grid;
  /// The widget's points towards a pickaxe.
  int point = 0;
  int pickaxeCount = 1;
  /// The crown bar's layout of the level's treats.
  int shapeId = 0;
  /// The level's treats in the order of the crown bar's layout; treat k of `grid` is entry k - 1.
  std::optional<std::vector<GewlBrickData>> gewlBricks;
  int awardIndex = 0;

  GewlSaveData() : BaseAcitivityData("GewlSaveData") {}

  void Members(engine::JsonMembers& map) override {
    BaseAcitivityData::Members(map);
    map("level", level)("grid", grid)("point", point)("pickaxeCount", pickaxeCount)("shapeId", shapeId)(
        "gewlBricks", gewlBricks)("awardIndex", awardIndex);
  }
};
