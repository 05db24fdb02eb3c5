// The rules that passes and ladders share: claims kept as bits over words, steps reached by points, and a countdown
// bound to its end.
#include <gtest/gtest.h>

#include "ui/widgets/claim_mask.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/step_ladder.h"

namespace ui_test {
namespace {

TEST(ClaimMask, StepsSpanWordsAndReadBackAsTheyWereStored) {
  ui::ClaimMask mask;
  // The steps lie on both sides of the word borders at 32 and 64; step 70 needs a third word,
  // hence the size of 3 below. The negative step and the repeated 5 change nothing, so the count
  // stays 6.
  for (const int step : {0, 5, 31, 32, 63, 70}) mask.Set(step);
  mask.Set(-1);
  mask.Set(5);
  EXPECT_EQ(mask.Count(), 6);
  EXPECT_TRUE(mask.Test(31));
  EXPECT_TRUE(mask.Test(32));
  EXPECT_FALSE(mask.Test(33));
  EXPECT_FALSE(mask.Test(-1));
  EXPECT_FALSE(mask.Test(500));
  const Json stored = mask.ToJson();
  EXPECT_EQ(stored.Size(), 3);
  EXPECT_LT(stored[0].Long(), 0) << "bit 31 is the sign of a 32-bit word";
  const ui::ClaimMask back = ui::ClaimMask::Of(Json::Parse(stored.Dump()));
  EXPECT_EQ(back.Count(), 6);
  EXPECT_TRUE(back.Test(31));
  EXPECT_TRUE(back.Test(70));
  EXPECT_EQ(ui::ClaimMask().ToJson(2), Json::Array({0, 0})) << "a line of a new save";
  // A word that is not a number counts as empty; the 2 beside it holds one claim.
  EXPECT_EQ(ui::ClaimMask::Of(Json::Array({"x", 2})).Count(), 1);
}

TEST(ClaimMask, ALineSavedAsOneNumberReadsAllSixtyFourSteps) {
  // Steps 0, 2 and 40 are claimed. Below 3 only step 1 is open; below 41 it is 41 - 3 = 38.
  const ui::ClaimMask mask = ui::ClaimMask::OfBits(int64_t{1} << 40 | 0b101);
  EXPECT_TRUE(mask.Test(0));
  EXPECT_FALSE(mask.Test(1));
  EXPECT_TRUE(mask.Test(40));
  EXPECT_EQ(mask.UnclaimedBelow(3), 1);
  EXPECT_EQ(mask.UnclaimedBelow(41), 38);
  EXPECT_TRUE(ui::ClaimMask::OfBits(-1).Test(63)) << "the sign bit is step 63";
  EXPECT_EQ(ui::ClaimMask().UnclaimedBelow(5), 5);
}

TEST(StepLadder, PointsReachStepsAndOnlyReachedUnclaimedStepsOfAnOpenLineAreClaimable) {
  const ui::StepLadder ladder({10, 30, 60});
  struct Case {
    int points;
    int step;
    float progress;
    int missing;
  };
  // Progress runs between neighbouring steps: 45 points are (45 - 30) / (60 - 30) = 0.5 of the
  // way, with 15 missing. From the last step on it stays at 1 with nothing missing.
  const Case cases[] = {{0, 0, 0, 10},     {9, 0, 0.9f, 1}, {10, 1, 0, 20},
                        {45, 2, 0.5f, 15}, {60, 3, 1, 0},   {99, 3, 1, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.points);
    EXPECT_EQ(ladder.StepOf(each.points), each.step);
    EXPECT_NEAR(ladder.Progress(each.points), each.progress, 1e-5);
    EXPECT_EQ(ladder.PointsToNext(each.points), each.missing);
  }
  ui::ClaimMask claims;
  claims.Set(0);
  // 45 points reach steps 0 and 1, and 0 is already claimed, which leaves 1.
  EXPECT_EQ(ladder.Claimable(45, claims, true), std::vector<int>({1}));
  EXPECT_TRUE(ladder.Claimable(45, claims, false).empty()) << "a paid line before it is bought";
  EXPECT_FALSE(ladder.CanClaim(2, 45, claims, true)) << "not reached";
  EXPECT_FALSE(ladder.CanClaim(0, 45, claims, true)) << "claimed";
}

TEST(Countdown, ItEndsOnceAtItsEnd) {
  int ends = 0;
  // The end itself counts as over: 99 still runs, 100 ends it and calls back, and 130 finds it
  // ended without calling again.
  ui::Countdown countdown({}, 100, [&] { ++ends; });
  EXPECT_TRUE(countdown.Refresh(99));
  EXPECT_FALSE(countdown.Refresh(100));
  EXPECT_FALSE(countdown.Refresh(130));
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace ui_test
