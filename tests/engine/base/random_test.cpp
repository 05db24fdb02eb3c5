/*
 * Checks the seeded random source: equal seeds repeat a sequence, ranges leave out their upper
 * end, and shuffling or picking keeps to the given items. The seed governs the draws that follow,
 * so a test sets it first.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

std::vector<int> Draw(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(engine::RandomInt(0, 1000));
  return values;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  engine::SeedRandom(7);
  const std::vector<int> first = Draw(50);
  engine::SeedRandom(8);
  const std::vector<int> other = Draw(50);
  engine::SeedRandom(7);
  EXPECT_EQ(Draw(50), first);
  EXPECT_NE(other, first);
}

TEST(Random, RangesAndShuffles) {
  engine::SeedRandom(1);
  std::vector<int> counts(4);
  // The vector's at throws if 4, the excluded end, is drawn. 40000 draws over four values make
  // about 10000 each.
  for (int i = 0; i < 40000; ++i) ++counts.at(engine::RandomInt(0, 4));
  for (const int count : counts) EXPECT_NEAR(count, 10000, 500);

  for (int i = 0; i < 1000; ++i) {
    const int value = engine::RandomInt(-3, 2);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 2);
    // This span is wider than an int can hold.
    EXPECT_LT(engine::RandomInt(INT_MIN, INT_MAX), INT_MAX);
    const float f = engine::RandomFloat(0.5f, 0.75f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LT(f, 0.75f);
  }
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(engine::RandomInt(5, 5), 5);
  EXPECT_EQ(engine::RandomInt(5, 1), 5);

  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  engine::Shuffle(items);
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_THROW(engine::RandomItem(std::vector<int>{}), std::out_of_range);
  EXPECT_EQ(engine::RandomItem(std::vector<int>{9}), 9);
}

}  // namespace
