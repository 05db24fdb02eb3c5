#include "events/bake/bake_spiral.h"

#include <algorithm>

#include "events/bake/bake_save.h"

namespace bake {

std::vector<int> SpiralCells(int index) {
  std::vector<int> order;
  if (index < 0 || index >= kBakeCells) return order;
  int row = index / kBakeColumns;
  int column = index % kBakeColumns;
  // Enough pairs of legs to pass over every cell from any start.
  const int pairs = 2 * std::max({kBakeColumns - column, column - 1, kBakeRows - row, row - 1}) + 3;
  int direction = -1;  // up, then right; then down and left
  const auto step = [&] {
    if (row >= 0 && row < kBakeRows && column >= 0 && column < kBakeColumns)
      order.push_back(row * kBakeColumns + column);
  };
  for (int pair = 1; pair <= pairs; ++pair) {
    for (int i = 0; i < pair; ++i) {
      row += direction;
      step();
    }
    for (int i = 0; i < pair; ++i) {
      column -= direction;
      step();
    }
    direction = -direction;
  }
  return order;
}

}  // namespace bake
