// Where a product of the bake board lands: the cells around a producer in the order of a square spiral, nearest
// first. Legs of 1, 1, 2, 2, 3, 3, ... steps; the first leg of a pair goes up or down, the second right or left; the
// first pair goes up then right, and both turn round after every pair.
#pragma once

#include <vector>

namespace bake {

/// Every other cell of the board, in the order that the spiral from `index` meets them.
std::vector<int> SpiralCells(int index);

}  // namespace bake
