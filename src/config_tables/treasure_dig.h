// The treasure dig: bricks hidden in the sand, the levels, the layouts of the bricks' outlines and the extra shop.
// Bricks and layouts are found by position, which their "id" equals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/event_records.h"
#include "config_tables/schema.h"
#include "config_tables/values.h"
#include "engine/base/geometry.h"

namespace cfg {
namespace Gewl {

/// One brick: a box of cells on the grid, the cells that must be dug, and its picture.
struct BrickItem final : RecordOf<BrickItem> {
  int32_t id = 0;
  std::string name;
  /// Bricks of one type stand in for each other when a layout is filled.
  int32_t type = 0;
  int32_t width = 0;
  int32_t height = 0;
  /// One angle in degrees, despite the name.
  int32_t angleList = 0;
  /// Cells to dig, each p inside the box at column p % width, row p / width.
  std::vector<int32_t> unlockPoint;
  int32_t prefabId = 0;
  std::vector<std::string> iconPath;
  Vec3 scale;
  void Fields(auto& f) {
    f("id", id)("name", name)("type", type)("width", width)("height", height)("angleList", angleList)(
        "unlockPoint", unlockPoint)("prefabId", prefabId)("iconPath", iconPath)("scale", scale);
  }
};

struct AngleItem final : RecordOf<AngleItem> {
  int32_t id = 0;
  std::string key;
  std::vector<int32_t> angle;
  void Fields(auto& f) { f("id", id)("key", key)("angle", angle); }
};

/// One level, by position: a square grid of `width` cells a side holding `brickNum` bricks.
struct Level final : RecordOf<Level> {
  int32_t id = 0;
  int32_t width = 0;
  int32_t brickNum = 0;
  RewardItems rewardlist;
  void Fields(auto& f) { f("id", id)("width", width)("brickNum", brickNum)("rewardlist", rewardlist); }
};

/// One pack of the extra shop; rows 3k to 3k + 2 are shown at recharge level k.
using ShopItem = EventShopItem;

struct AwardItem final : RecordOf<AwardItem> {
  int32_t id = 0;
  std::string name;
  RewardItems rewardlist;
  void Fields(auto& f) { f("id", id)("name", name)("rewardlist", rewardlist); }
};

/// One layout of a level's brick outlines: one entry per brick in every list, in the order of `brickTypes`.
struct BorderShapeItem final : RecordOf<BorderShapeItem> {
  int32_t id = 0;
  /// The number of bricks, matched against a level's `brickNum`.
  int32_t type = 0;
  std::vector<int32_t> brickTypes;
  /// Indices 0 to 3 into the page's outline colours.
  std::vector<int32_t> colors;
  std::vector<Vec2> poses;
  std::vector<float> rotates;
  std::vector<Vec2> scales;
  void Fields(auto& f) {
    f("id", id)("type", type)("brickTypes", brickTypes)("colors", colors)("poses", poses)("rotates", rotates)("scales",
                                                                                                              scales);
  }
};

}  // namespace Gewl

using GewlBrick = Table<Gewl::BrickItem>;
using GewlAngle = Table<Gewl::AngleItem>;
using GewlLevel = Table<Gewl::Level>;
using GewlShop = Table<Gewl::ShopItem>;
using GewlAward = Table<Gewl::AwardItem>;
using GewlBorderShape = Table<Gewl::BorderShapeItem>;

extern template class Table<Gewl::BrickItem>;
extern template class Table<Gewl::AngleItem>;
extern template class Table<Gewl::Level>;
extern template class Table<Gewl::AwardItem>;
extern template class Table<Gewl::BorderShapeItem>;

}  // namespace cfg
