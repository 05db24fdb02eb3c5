// The fishing rules over plain lists: the catch log's bound, the collections and the bait of a picked-up fish.
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "events/fishing/fish_rules.h"

namespace {

using fishing::AddRecords;
using fishing::CountCatches;
using Draw = FishSaveData::FishDrawItem;

// Builds a log newest first: gain times fall from 100 by one an entry, so 19 entries end at 82.
// Each has id 3, which no batch of catches below ends on.
std::vector<FishSaveData::FishRecord> Log(int entries) {
  std::vector<FishSaveData::FishRecord> log;
  for (int i = 0; i < entries; ++i) log.push_back({.gainTime = 100 - i, .id = 3});
  return log;
}

TEST(FishingRules, TheCatchLogKeepsNineteenEntriesNewestFirst) {
  struct Case {
    int before;
    int catches;
    size_t after;
    int64_t oldestKept;
  };
  // A full log loses entries from the back: 12 old ones and 10 catches make 22, so the three
  // oldest (89 to 91) go and 92 is the last left. 18 + 1 just reaches the bound and loses nothing.
  for (const Case& c :
       {Case{0, 1, 1, 500}, Case{19, 1, 19, 83}, Case{12, 10, 19, 92}, Case{18, 1, 19, 83}, Case{5, 10, 15, 96}}) {
    std::vector<FishSaveData::FishRecord> log = Log(c.before);
    std::vector<int> ids;
    for (int i = 0; i < c.catches; ++i) ids.push_back(i % 4);
    AddRecords(log, ids, 500);
    EXPECT_EQ(log.size(), c.after) << c.before << " + " << c.catches;
    EXPECT_EQ(log.front().id, ids.back()) << "the last catch stands first";
    EXPECT_EQ(log.back().gainTime, c.oldestKept);
  }
}

TEST(FishingRules, EveryThirdCatchOfAKindCompletesItsCollection) {
  std::vector<Draw> items(4);
  // Two catches are already counted, so one more turns num back to 0 and raises achieve by one.
  items[1] = {.achieve = 0, .num = 2};
  std::vector<Draw> snapshots = CountCatches(items, {1});
  EXPECT_EQ(items[1], (Draw{1, 0}));
  EXPECT_EQ(snapshots, std::vector<Draw>{(Draw{1, 0})});

  // Ten of one kind from nothing: three collections and one towards the next, a snapshot after each catch.
  std::vector<Draw> fresh(4);
  snapshots = CountCatches(fresh, std::vector<int>(10, 2));
  EXPECT_EQ(fresh[2], (Draw{3, 1}));
  ASSERT_EQ(snapshots.size(), 10u);
  EXPECT_EQ(snapshots[2], (Draw{1, 0}));
  EXPECT_EQ(snapshots[9], (Draw{3, 1}));
  EXPECT_EQ(fresh[0], Draw{}) << "other kinds are untouched";
}

TEST(FishingRules, APickedUpFishGivesBaitByItsCatalogueValue) {
  engine::SeedRandom(7);
  struct Case {
    int gem;
    int low;
    int high;
  };
  // Gems 5 and -1 give exactly 1, the same as gem 0.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 4}, Case{2, 3, 8}, Case{5, 1, 1}, Case{-1, 1, 1}}) {
    // Both start outside the expected ranges, so the first draw replaces them; the 400 draws must
    // then reach each end, not just stay between.
    int seenLow = 99;
    int seenHigh = 0;
    for (int i = 0; i < 400; ++i) {
      const int bait = fishing::RandomBait(c.gem);
      seenLow = std::min(seenLow, bait);
      seenHigh = std::max(seenHigh, bait);
    }
    EXPECT_EQ(seenLow, c.low) << "gem " << c.gem;
    EXPECT_EQ(seenHigh, c.high) << "gem " << c.gem;
  }
}

}  // namespace
