// Where a level's treats lie under the sand. Each treat is a brick: a box of columns by rows that is never turned,
// holding the cells that belong to it. A level's layout puts the boxes on the square field without overlap, drawn at
// random among the first complete layouts of a depth-first search; the treat map then marks, for every cell, the treat
// it belongs to.
#pragma once

#include <vector>

#include "config_tables/treasure_dig.h"

namespace dig {

/// A square field of cells by column and row; `At(x, y)`.
class Field {
 public:
  Field() = default;
  explicit Field(int side) : side(side), cells(static_cast<size_t>(side) * side, 0) {}

  int Side() const { return side; }
  int At(int x, int y) const { return cells[Index(x, y)]; }
  void Set(int x, int y, int value) { cells[Index(x, y)] = value; }
  bool operator==(const Field&) const = default;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(x) * side + y; }
  int side = 0;
  std::vector<int> cells;
};

/// A cell: its column and its row.
struct VectorInt {
  int x = 0;
  int y = 0;
  bool operator==(const VectorInt&) const = default;
};
/// The cell of an index (column + row x side).
inline VectorInt Index2VectorInt(int index, int side) { return {index % side, index / side}; }

/// In the search's working field: a cell covered by a placed box; a box's top left cell holds the treat's number.
inline constexpr int kCovered = 100;
/// The search stops collecting after this many complete layouts.
inline constexpr int kLayoutLimit = 100;

/// Puts brick `brick` of treat `index` (from 0) with its box's top left at (i, j) into `copy`, a copy of `field`: false
/// when the box leaves the field or meets a cell of another box.
bool CheckAndSetBrick(int i, int j, const cfg::Gewl::BrickItem& brick, const Field& field, Field& copy, int index);
/// Collects into `layouts` every complete placement of `bricks` from treat `index` on, first treat first and each over
/// columns, then rows, up to `kLayoutLimit` layouts.
void PlaceBrick(const Field& field, std::vector<Field>& layouts, const std::vector<cfg::Gewl::BrickItem>& bricks,
                int index);

/// The top left cell of each treat's box in a layout, by treat from 0; (-1, -1) for one that is missing.
std::vector<VectorInt> Anchors(const Field& layout, int treats);
/// Marks each treat's own cells with its number (from 1) on a field of `side`, the treat at `anchors[k - 1]`: the
/// treat map.
Field TreatMap(int side, const std::vector<cfg::Gewl::BrickItem>& bricks, const std::vector<VectorInt>& anchors);

}  // namespace dig
