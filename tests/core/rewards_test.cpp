/*
 * Hands lists of ids and counts to GameData::AddReward and checks where each entry ends up. Pieces
 * join the board's Reward queue, currencies go to balances in the player document, tokens and
 * passes change the node of their feature, and a registered range goes to its owner's handler. An
 * entry that cannot be granted must leave the rest of its list unharmed, which several tests show
 * by putting a valid entry behind it. The run's dataList, the log and the stored documents are
 * checked as side effects.
 */
#include <gtest/gtest.h>

#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core_fixture.h"

namespace core_test {
namespace {

/// A feature that owns the ids 991000 to 991009 and notes what it is granted.
std::vector<std::pair<int, int>>& Routed() {
  // Held inside a function so that it exists at its first use, whichever static object of the
  // program is set up first.
  static std::vector<std::pair<int, int>> routed;
  return routed;
}
SHELLBAY_FEATURE(RewardRoutingProbe,
                 {
                     .rewards = {{991000, 991009, [](int id, int count, int) { Routed().emplace_back(id, count); }}},
                 });

class Rewards : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    GameConfig::Init();
  }
  // Builds a list in the form AddReward takes, one object with id and count for each pair, in the
  // given order.
  static Json List(std::initializer_list<std::pair<int, int>> entries) {
    Json list = Json::Array();
    for (const auto& [id, count] : entries) list.Push(Json::Object({{"id", id}, {"count", count}}));
    return list;
  }
  static Json Player() { return GameData::PlayerData(); }
  static Json Queue() { return GameData::ChessBoard()["Reward"]; }
};

TEST_F(Rewards, PiecesJoinTheRewardQueueNewestLast) {
  GameData::ChessBoard().Set("Reward", Json::Array({205}));
  // A count is spread into single entries: three of 103 become three ids behind the waiting 205. A
  // count of zero adds nothing.
  GameData::AddReward(List({{103, 3}, {2500, 1}, {101, 0}}), GameData::kClaimedBanner, GameData::kGrantSource);
  EXPECT_EQ(Queue(), Json::Array({205, 103, 103, 103, 2500}));
  EXPECT_EQ(StoredDocument("ChessBoard")["Reward"], Queue());
  EXPECT_EQ(GameData::Run().dataList[0]["key"].String(), "Reward");
}

TEST_F(Rewards, AnIdThatIsNoPieceIsSkippedAndTheRestGranted) {
  GameData::AddReward(List({{9999, 1}, {3601, 5}, {7700, 2}}), "", GameData::kGrantSource);
  EXPECT_EQ(Queue(), Json::Array());
  // A new save holds 20 gems, and the 5 granted here make 25. The valid entry stands between two
  // unknown ids, each of which leaves one log line.
  EXPECT_EQ(Player()["Gem"].Int(), 25);
  EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(Rewards, CurrenciesAndBundlesGoToTheirBalances) {
  // The balances are zeroed because a new save does not start with empty ones.
  Player().Set("Coin", 0);
  Player().Set("Gem", 0);
  Player().Set("Energy", 0);
  GameData::AddReward(List({{3600, 40}, {3601, 2}, {3602, 9}, {5401, 7}, {5402, 1}, {5499, 3}}), "", 4);
  EXPECT_EQ(Player()["Coin"].Int(), 40);
  // Two gems come from the plain currency and 400 from the bundles, which leave coins and energy
  // alone.
  EXPECT_EQ(Player()["Gem"].Int(), 2 + 100 + 300);
  EXPECT_EQ(Player()["Energy"].Int(), 9);
}

TEST_F(Rewards, TokensAndPassesChangeTheirFeaturesNodes) {
  Player()["AdCard"].Set("free", 1);
  Player()["ChestActivity"].Set("point", 10);
  Player()["ChestActivity"].Ensure("pass").Set("step", 0);  // a ladder that runs
  GameData::AddReward(List({{3603, 2}, {3616, 3}, {3617, 1}, {3611, 5}, {3614, 1}}), "", GameData::kGrantSource);
  EXPECT_EQ(Player()["AdCard"]["free"].Int(), 3);
  // The grant adds 150 points to the 10 already there.
  EXPECT_EQ(Player()["ChestActivity"]["point"].Int(), 160);
  EXPECT_TRUE(Player()["ChestActivity"]["pass"]["unlock"].Bool());
  // The run's list records the new total, 3, and not the 2 that were added.
  EXPECT_EQ(GameData::Run().dataList[1], Json::Object({{"key", "AdCard"}, {"value", 3}}));
  EXPECT_EQ(StoredDocument("PlayerData"), Player());

  GameData::AddReward(List({{3609, 1}}), "", GameData::kGrantSource);
  // The node had no need of an unlock before this: the pass sets the second flag and leaves the
  // first false.
  EXPECT_EQ(Player()["Season"]["unlock"], Json::Array({false, true}));
}

TEST_F(Rewards, APassOfAnEventThatDoesNotRunHasNoEffect) {
  Player().Set("WeekActivity", Json::Object({{"code", "Bingo_3"}, {"step", 0}}));
  // Removing the nodes shows that a pass or token does not create the node it would change.
  Player()["Season"].Remove("unlock");
  Player().Remove("ChestActivity");
  GameData::AddReward(List({{3612, 1}, {3615, 1}, {3607, 1}, {3616, 2}, {3600, 10}}), "", GameData::kGrantSource);
  EXPECT_EQ(Player()["WeekActivity"], Json::Object({{"code", "Bingo_3"}, {"step", 0}}));
  EXPECT_FALSE(Player()["Season"].Has("unlock"));
  EXPECT_FALSE(Player().Has("ChestActivity"));
  // The coins stand last in the list, so they arrive only if the entries without effect did not
  // end the grant.
  EXPECT_EQ(Player()["Coin"].Int(), 10);
}

TEST_F(Rewards, EventPointsTakeTheIdOfTheRunningEvent) {
  const Json list = List({{2950, 12}});
  Player().Set("MainDecorActivity", Json::Object({{"code", "MainDecorActivity_4"}, {"point", 0}}));
  GameData::AddReward(list, "", GameData::kGrantSource);
  // AddReward rewrites the id in the caller's own list: 2950 stands for the running event, and the
  // code's number 4 makes it 2904.
  EXPECT_EQ(list[0]["id"].Int(), 2904);

  Player().Remove("MainDecorActivity");
  Player()["Event"].Set("step", 2);
  // The list now carries 2904 from the first grant, and that id is translated again, to 2902 for
  // event step 2.
  GameData::AddReward(list, "", GameData::kGrantSource);
  EXPECT_EQ(list[0]["id"].Int(), 2902);

  // A code without its number is skipped, and what follows is still granted.
  Player().Set("MainDecorActivity", Json::Object({{"code", "MainDecorActivity"}}));
  GameData::AddReward(List({{2950, 12}, {103, 1}}), "", GameData::kGrantSource);
  EXPECT_EQ(Queue(), Json::Array({103}));
}

TEST_F(Rewards, BoardActivityTokensCountOnlyForTheirOwnActivity) {
  Player().Set("Activity", Json::Object({{"type", "Lollipop"}, {"step", 0}}));
  // Kept as text, since a Json would refer to the same data and change along with it.
  const std::string before = Player().Dump();
  GameData::AddReward(List({{3608, 5}, {3620, 5}}), "", GameData::kGrantSource);
  EXPECT_EQ(Player().Dump(), before);
}

TEST_F(Rewards, AnIdOfARegisteredRangeGoesToItsOwnerAndNotToTheQueue) {
  // The notes live as long as the program, so what other tests left is dropped first.
  Routed().clear();
  const int queued = Queue().Size();
  GameData::AddReward(List({{991004, 3}, {3600, 5}}), "", GameData::kGrantSource);
  // The owner is called once with the whole count of 3, unlike the queue, which takes pieces one
  // by one.
  EXPECT_EQ(Routed(), (std::vector<std::pair<int, int>>{{991004, 3}}));
  EXPECT_EQ(Queue().Size(), queued);
}

}  // namespace
}  // namespace core_test
