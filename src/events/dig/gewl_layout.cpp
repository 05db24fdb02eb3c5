/*
 * Searches depth first for ways to lay a level's boxes on the field and turns a chosen layout into
 * a map of treats. PlaceBrick tries each position of one box through CheckAndSetBrick and recurses
 * with the copy it filled, so going back needs no undo. Anchors then reads the numbered corners
 * out of a layout, and TreatMap spreads each treat's own cells from them.
 */
#include "events/dig/gewl_layout.h"

namespace dig {

bool CheckAndSetBrick(int i, int j, const cfg::Gewl::BrickItem& brick, const Field& field, Field& copy, int index) {
  if (i < 0 || j < 0 || i + brick.width > field.Side() || j + brick.height > field.Side()) return false;
  // A box keeps its whole area to itself, also the cells that its treat leaves empty.
  for (int x = i; x < i + brick.width; ++x) {
    for (int y = j; y < j + brick.height; ++y) {
      if (field.At(x, y) > 0) return false;
    }
  }
  copy = field;
  for (int x = i; x < i + brick.width; ++x) {
    for (int y = j; y < j + brick.height; ++y) copy.Set(x, y, kCovered);
  }
  // Written after the covering loop, which would otherwise overwrite the number with kCovered.
  copy.Set(i, j, index + 1);
  return true;
}

void PlaceBrick(const Field& field, std::vector<Field>& layouts, const std::vector<cfg::Gewl::BrickItem>& bricks,
                int index) {
  if (static_cast<int>(layouts.size()) >= kLayoutLimit) return;
  if (index >= static_cast<int>(bricks.size())) {
    layouts.push_back(field);
    return;
  }
  const cfg::Gewl::BrickItem& brick = bricks[index];
  const int side = field.Side();
  // A box larger than the field ends this branch, so `layouts` gains nothing from it.
  if (side - brick.width < 0 || side - brick.height < 0) return;
  for (int i = 0; i <= side - brick.width; ++i) {
    for (int j = 0; j <= side - brick.height; ++j) {
      if (static_cast<int>(layouts.size()) >= kLayoutLimit) return;
      Field copy;
      if (CheckAndSetBrick(i, j, brick, field, copy, index)) PlaceBrick(copy, layouts, bricks, index + 1);
    }
  }
}

std::vector<VectorInt> Anchors(const Field& layout, int treats) {
  std::vector<VectorInt> anchors(treats, VectorInt{-1, -1});
  for (int x = 0; x < layout.Side(); ++x) {
    for (int y = 0; y < layout.Side(); ++y) {
      const int k = layout.At(x, y);
      if (k != 0 && k != kCovered && k >= 1 && k <= treats) anchors[k - 1] = {x, y};
    }
  }
  return anchors;
}

Field TreatMap(int side, const std::vector<cfg::Gewl::BrickItem>& bricks, const std::vector<VectorInt>& anchors) {
  Field map(side);
  for (size_t k = 0; k < bricks.size() && k < anchors.size(); ++k) {
    const cfg::Gewl::BrickItem& brick = bricks[k];
    if (brick.width <= 0) continue;
    for (const int p : brick.unlockPoint) {
      const int x = anchors[k].x + p % brick.width;
      // `p` counts along the box's rows: with width 3, p = 5 is column 2, row 1 of the box.
      const int y = anchors[k].y + p / brick.width;
      if (x >= 0 && y >= 0 && x < side && y < side) map.Set(x, y, static_cast<int>(k) + 1);
    }
  }
  return map;
}

}  // namespace dig
