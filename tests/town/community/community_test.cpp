// The community's favour, unlocks, gifts and renovations in the running game.
#include "town/community/community.h"

#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "support/harness.h"
#include "town/community/community_gifts.h"

namespace {

// Starts a new save for each test and calls the community's rules directly, without its window.
// Strict, so a logged warning fails the next harness command as an error would.
class CommunityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
  }
  // The node returned is part of the live player data: a `Set` on it changes the running game,
  // which the unlock test uses.
  Json Progress(int r) { return GameData::PlayerData()["Community"]["progress"][r]; }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(CommunityTest, AGiftRaisesAtMostOneLevelAndKeepsTheSurplus) {
  // Resident 1's first levels need 20 and 40 points.
  GameData::GetCommunityPoint(1, 15);
  // 15 + 70 = 85 passes the first 20 and leaves 65. That would cover the next 40 as well, but one
  // call raises one level only.
  GameData::GetCommunityPoint(1, 70);
  EXPECT_EQ(Progress(1)["level"].Int(), 1);
  EXPECT_EQ(Progress(1)["point"].Int(), 65);
  // Adding nothing still runs the level check on the surplus: 65 - 40 = 25 at level 2.
  GameData::GetCommunityPoint(1, 0);
  EXPECT_EQ(Progress(1)["level"].Int(), 2);
  EXPECT_EQ(Progress(1)["point"].Int(), 25);
}

TEST_F(CommunityTest, TheFavouriteGiftIsWorthTwoMore) {
  const int habby = community::Table()[1]["habby"].Int() - community::kGiftFirst;
  // The remainder keeps the neighbour within the six gift kinds, 0 to 5.
  const int other = (habby + 1) % 6;
  // Resident 0 is the baseline, so the gift's own worth cancels out; this needs its favourite to
  // be a different gift.
  EXPECT_EQ(community::GiftValue(1, habby) - community::GiftValue(0, habby), 2);
  EXPECT_EQ(community::GiftValue(1, other), community::GiftValue(0, other));
}

TEST_F(CommunityTest, ResidentsJoinByLevelAndTheFirstOnesFavour) {
  const Json player = GameData::PlayerData();
  player.Set("Level", 19);
  EXPECT_FALSE(community::IsUnlocked(0));
  player.Set("Level", 22);
  EXPECT_TRUE(community::IsUnlocked(0));
  EXPECT_FALSE(community::IsUnlocked(1)) << "resident 0 has no favour yet";
  // Resident 1 waits on resident 0's favour as well as on the player's level, which has not
  // changed since the check above.
  Progress(0).Set("level", 2);
  EXPECT_TRUE(community::IsUnlocked(1));
  player.Set("Level", 99);
  EXPECT_FALSE(community::IsUnlocked(5)) << "no conditions: not available yet";
}

TEST_F(CommunityTest, TheEnergyGiftGoesToTheFirstOfTheMostFavouredAndARenovationIsKeptOnce) {
  // Residents 1 and 2 tie at level 5, and the lower index wins.
  EXPECT_EQ(community::EnergyGiftResident(Json::Parse(R"([{"level": 2}, {"level": 5}, {"level": 5}])")), 1);
  community::AddRenovate(0, 2);
  community::AddRenovate(0, 2);
  // The entry counts from one: resident 0, step 2 is kept as "1_3", and the second call adds
  // nothing.
  EXPECT_EQ(GameData::PlayerData()["Community"]["renovate"].Dump(), R"(["1_3"])");
  GameData::ReceiveCommunityReward(0, 3);
  // Collected steps are bits: step 3 sets 1 << 3 = 8.
  EXPECT_EQ(Progress(0)["receive"].Int(), 8);
  GameData::ChangeGifts(1, -1);
  EXPECT_EQ(GameData::PlayerData()["Community"]["gift"][1].Int(), 0);
}

}  // namespace
