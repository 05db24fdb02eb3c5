// Where the dig's treats are laid: boxes that never overlap, the search's order and its limit, and the treat map.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "events/dig/gewl_layout.h"

namespace dig {
namespace {

cfg::Gewl::BrickItem Brick(int width, int height, std::vector<int32_t> cells = {}) {
  cfg::Gewl::BrickItem brick;
  brick.width = width;
  brick.height = height;
  if (cells.empty()) {
    for (int p = 0; p < width * height; ++p) cells.push_back(p);
  }
  brick.unlockPoint = cells;
  return brick;
}

std::vector<Field> Search(int side, const std::vector<cfg::Gewl::BrickItem>& bricks) {
  std::vector<Field> layouts;
  PlaceBrick(Field(side), layouts, bricks, 0);
  return layouts;
}

struct Count {
  const char* name;
  int side;
  std::vector<cfg::Gewl::BrickItem> bricks;
  size_t layouts;
};

TEST(DigLayout, TheSearchCollectsEveryLayoutUpToItsLimit) {
  const Count cases[] = {
      {"one box that fills the field", 2, {Brick(2, 2)}, 1},
      {"a 2x2 and a 1x1 on 3x3: 4 places, 5 cells each", 3, {Brick(2, 2), Brick(1, 1)}, 20},
      {"a box wider than the field", 3, {Brick(4, 1)}, 0},
      {"boxes that cannot all fit", 3, {Brick(2, 2), Brick(2, 2)}, 0},
      {"no treats: one empty layout", 3, {}, 1},
      {"many places: only the first hundred", 7, {Brick(1, 1), Brick(1, 1), Brick(2, 1)}, kLayoutLimit},
  };
  for (const Count& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Search(c.side, c.bricks).size(), c.layouts);
  }
}

TEST(DigLayout, TheFirstLayoutTakesTheFirstPlacesColumnByColumnAndBoxesNeverOverlap) {
  const std::vector<cfg::Gewl::BrickItem> bricks = {Brick(2, 2), Brick(1, 1)};
  const std::vector<Field> layouts = Search(3, bricks);
  ASSERT_EQ(layouts.size(), 20u);
  EXPECT_EQ(Anchors(layouts[0], 2), (std::vector<VectorInt>{{0, 0}, {0, 2}}));
  std::set<std::vector<int>> distinct;
  for (const Field& layout : layouts) {
    const std::vector<VectorInt> at = Anchors(layout, 2);
    // The small box lies outside the large one.
    const bool inside = at[1].x >= at[0].x && at[1].x < at[0].x + 2 && at[1].y >= at[0].y && at[1].y < at[0].y + 2;
    EXPECT_FALSE(inside);
    distinct.insert({at[0].x, at[0].y, at[1].x, at[1].y});
  }
  EXPECT_EQ(distinct.size(), 20u) << "each layout is one of its own";

  // In a field with room for thousands, the first treat stays at the corner in all the first hundred.
  const std::vector<Field> many = Search(7, {Brick(2, 1), Brick(1, 1), Brick(1, 1)});
  for (const Field& layout : many) EXPECT_EQ(Anchors(layout, 3)[0], (VectorInt{0, 0}));
}

TEST(DigLayout, AnEmptyCellOfABoxBelongsToNoTreatAndNoOtherBox) {
  // A diagonal treat in a 2x2 box at (1, 1): only its two cells are the treat's.
  const Field map = TreatMap(3, {Brick(2, 2, {0, 3})}, {{1, 1}});
  EXPECT_EQ(map.At(1, 1), 1);
  EXPECT_EQ(map.At(2, 2), 1);
  EXPECT_EQ(map.At(2, 1), 0);
  EXPECT_EQ(map.At(1, 2), 0);
  // Another box cannot use the empty cells of the first one.
  Field placed(3);
  Field copy;
  ASSERT_TRUE(CheckAndSetBrick(1, 1, Brick(2, 2, {0, 3}), Field(3), placed, 0));
  EXPECT_FALSE(CheckAndSetBrick(2, 1, Brick(1, 1), placed, copy, 1));
  EXPECT_FALSE(CheckAndSetBrick(1, 2, Brick(1, 1), placed, copy, 1));
  EXPECT_TRUE(CheckAndSetBrick(0, 0, Brick(1, 1), placed, copy, 1));
  EXPECT_EQ(placed.At(1, 1), 1) << "the anchor holds the treat's number";
  EXPECT_EQ(placed.At(2, 2), kCovered);
}

}  // namespace
}  // namespace dig
