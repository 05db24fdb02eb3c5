// The player's switches and tutorial marks, and the shared picks and list helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "core/shared/utility.h"
#include "core_fixture.h"
#include "engine/base/random.h"
#include "town/decoration_events/decoration_guides.h"

namespace core_test {
namespace {

using SmallHelpers = CoreTest;

// The returned Json is a handle to the live save, so a Set through it changes the player document
// itself.
Json Player() { return GameData::PlayerData(); }

TEST_F(SmallHelpers, SwitchesAndMarksAreSavedAtOnce) {
  Player().Set("SideGuide", 0);
  GameData::GuideStart(GuideType::Energy);
  EXPECT_EQ(Player()["SideGuide"].Int(), 128);
  // A second start leaves 128: the mark is set as a bit, while adding it again would give 256.
  GameData::GuideStart(GuideType::Energy);
  EXPECT_EQ(StoredDocument("PlayerData")["SideGuide"].Int(), 128);

  EXPECT_FALSE(GameData::ChangeSetting("Tip", false));
  // Changing one switch must leave the others in "Setting" as they were.
  EXPECT_TRUE(StoredDocument("PlayerData")["Setting"]["Music"].Bool());
  // The fallback of true makes a missing "Tip" fail here, so only a stored false passes.
  EXPECT_FALSE(StoredDocument("PlayerData")["Setting"]["Tip"].Bool(true));

  // A counter that the save does not hold yet starts from zero, so two calls store 2.
  GameData::AddCount("NeverCounted");
  GameData::AddCount("NeverCounted");
  EXPECT_EQ(StoredDocument("PlayerData")["NeverCounted"].Int(), 2);

  GameData::ExcuteGuideStep(-1);
  GameData::ExcuteEventGuideStep(4);
  EXPECT_EQ(StoredDocument("PlayerData")["Guide"].Int(), -1);
  EXPECT_EQ(StoredDocument("PlayerData")["Event"]["guide"].Int(), 4);
}

TEST_F(SmallHelpers, AWeightedPickReachesOnlyWhatHasWeight) {
  engine::SeedRandom(7);
  std::map<int, int> picks;
  // Draws run from 0 to 10: index 0 takes the six values 0 to 5 and index 2 the five values 6 to
  // 10. That is about 2727 and 2273 of 5000 picks, so a floor of 2000 leaves room for chance.
  for (int i = 0; i < 5000; ++i) ++picks[Utility::GetWeightRandom({5, 0, 5})];
  EXPECT_EQ(picks.count(1), 0u);
  EXPECT_GT(picks[0], 2000);
  EXPECT_GT(picks[2], 2000);

  // The first entry has one value more than its weight: 4 of 5 draws of [3, 1].
  picks.clear();
  for (int i = 0; i < 5000; ++i) ++picks[Utility::GetWeightRandom({3, 1})];
  EXPECT_NEAR(picks[1] / 5000.0, 0.2, 0.03);
  // A first entry of weight 0 still has the draw 0, which a later one never has.
  picks.clear();
  for (int i = 0; i < 2000; ++i) ++picks[Utility::GetWeightRandom({0, 0, 4})];
  EXPECT_EQ(picks.count(1), 0u);
  EXPECT_GT(picks[0], 0);
  EXPECT_EQ(Utility::GetWeightRandom({}), -1);
}

TEST_F(SmallHelpers, SeveralDistinctPicks) {
  engine::SeedRandom(3);
  for (int round = 0; round < 20; ++round) {
    // Three picks from three entries must give every index once, whatever the weights. Their order
    // is random, hence the sort before comparing.
    std::vector<int> drawn = Utility::GetWeightRandomArray(3, {1, 5, 2}).value();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
  }
  // Four distinct picks from three entries cannot be made: the result is empty and the failure is
  // logged.
  EXPECT_FALSE(Utility::GetWeightRandomArray(4, {1, 5, 2}));
  EXPECT_FALSE(TakeLog().empty());
}

TEST_F(SmallHelpers, RewardListsAddUp) {
  using NetApis::Reward;
  // Equal ids merge into the place of the first one: 3600 becomes 10 + 5 = 15 and stays ahead of
  // 3601.
  EXPECT_EQ(Utility::CombineRewardList({{3600, 10}, {3601, 2}, {3600, 5}}),
            (std::vector<Reward>{{3600, 15}, {3601, 2}}));
  const Json total = Json::Array();
  MyExtensionMethod::CountReward(
      total, Json::Array({Json::Object({{"id", 1}, {"count", 2}}), Json::Object({{"id", 1}, {"count", 3}})}));
  EXPECT_EQ(total, Json::Array({Json::Object({{"id", 1}, {"count", 5}})}));
  // A number stored as text matches too.
  EXPECT_TRUE(MyExtensionMethod::ContainsInt(Json::Array({6200, "6300"}), 6300));
  EXPECT_FALSE(MyExtensionMethod::ContainsInt(Json::Array(), 0));
}

TEST_F(SmallHelpers, CoinChangeUsesAsFewOfTheFirstValuesAsItCan) {
  const std::vector<int> coins = {1, 2, 3, 4, 5};
  const std::vector<int> limits = {0, 0, 1, 0, 2};
  // The limits allow one 3 and two 5s, so 13 takes them all, 8 takes 3 + 5, and 4 cannot be paid,
  // which gives an empty list.
  EXPECT_EQ(Utility::CoinChange(coins, limits, 13), (std::vector<int>{0, 0, 1, 0, 2}));
  EXPECT_EQ(Utility::CoinChange(coins, limits, 8), (std::vector<int>{0, 0, 1, 0, 1}));
  EXPECT_EQ(Utility::CoinChange(coins, limits, 4), std::vector<int>{});
  // One 2 pays the amount, and the result ends there: it can be shorter than the list of coins.
  EXPECT_EQ(Utility::CoinChange({2, 1}, {1, 0}, 2), std::vector<int>{1});
}

TEST_F(SmallHelpers, ALookUpToleratesWhatIsMissing) {
  const std::map<std::string, int> windows = {{"ShopPage", 3}};
  EXPECT_EQ(MyExtensionMethod::GetValueOrNull(&windows, std::string("ShopPage")), 3);
  // An absent key and a null map both give 0, so a caller cannot tell them from a stored 0.
  EXPECT_EQ(MyExtensionMethod::GetValueOrNull(&windows, std::string("VipPage")), 0);
  const std::map<std::string, int>* none = nullptr;
  EXPECT_EQ(MyExtensionMethod::GetValueOrNull(none, std::string("x")), 0);
}

}  // namespace
}  // namespace core_test
