// The floor tower's and the hamburger exchange's tables against what their rules and windows read: floors that fit a
// 32-bit claim mask with one reward a line, rounds for the reward bubble, and exchange stages that fit the window's
// row with decorations for the town's spots 4 to 6.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset("tables/" + name + ".json"); }

constexpr int kMaskBits = 32;
constexpr int kLines = 3;
/// The exchange window's row has four item places and three decoration pictures.
constexpr int kRowPlaces = 4;
constexpr int kDecorationPictures = 3;

/// A reward that the player keeps: a positive count of a piece with a picture, and none of the event's own chains,
/// which would outlive the week.
void ExpectKeptReward(const Json& reward, const std::string& where) {
  EXPECT_GT(reward["count"].Int(), 0) << where;
  const int id = reward["id"].Int();
  EXPECT_TRUE(engine::HasPicture("Piece/" + std::to_string(id))) << where << ": " << id;
  EXPECT_NE(id / 100, 60) << where;
  EXPECT_NE(id / 100, 64) << where;
}

TEST(FloorTable, FloorsOfThreeRewardsWithinAClaimMaskAndRoundsForTheBubble) {
  const Json table = Read("Floor");
  const Json steps = table["Step"];
  ASSERT_GE(steps.Size(), 1);
  EXPECT_LE(steps.Size(), kMaskBits) << "a floor's claim is a bit of a 32-bit mask";
  for (int i = 0; i < steps.Size(); ++i) {
    const std::string where = "floor " + std::to_string(i);
    EXPECT_GT(steps[i]["point"].Int(), 0) << where;
    ASSERT_EQ(steps[i]["reward"].Size(), kLines) << where;
    for (const Json& reward : steps[i]["reward"].Items()) ExpectKeptReward(reward, where);
  }
  const Json rounds = table["Round"];
  ASSERT_GE(rounds.Size(), 1);
  for (const Json& target : rounds.Items()) EXPECT_GT(target.Int(), 0);
}

TEST(HamburgerTable, StagesThatFitTheRowDecorationsForSpotsFourToSixAndTheirStories) {
  const Json table = Read("Hamburger");
  const Json stages = table["Exchange"];
  ASSERT_GE(stages.Size(), 1);
  std::set<int> spots;
  for (int s = 0; s < stages.Size(); ++s) {
    ASSERT_GE(stages[s].Size(), 1) << "stage " << s;
    EXPECT_LE(stages[s].Size(), kRowPlaces) << "stage " << s;
    EXPECT_LE(stages[s].Size(), kMaskBits) << "stage " << s;
    for (int i = 0; i < stages[s].Size(); ++i) {
      const Json item = stages[s][i];
      const std::string where = "stage " + std::to_string(s) + " item " + std::to_string(i);
      EXPECT_GT(item["price"].Int(), 0) << where;
      if (item.Has("renovate")) {
        EXPECT_TRUE(spots.insert(item["renovate"].Int()).second) << where << ": one decoration a spot";
        EXPECT_GE(item["index"].Int(), 0) << where;
        EXPECT_LT(item["index"].Int(), kDecorationPictures) << where;
        EXPECT_LT(item["index"].Int(), table["Plot"].Size()) << where << ": its story";
        EXPECT_FALSE(item["name"].String().empty()) << where;
      } else {
        ASSERT_GE(item["reward"].Size(), 1) << where;
        for (const Json& reward : item["reward"].Items()) ExpectKeptReward(reward, where);
      }
    }
  }
  EXPECT_EQ(spots, (std::set<int>{4, 5, 6}));
  const Json rounds = table["Round"];
  ASSERT_GE(rounds.Size(), 1);
  for (const Json& round : rounds.Items()) EXPECT_GT(round["point"].Int(), 0);
}

}  // namespace
