// The chest ladder played through its page: keys, the cat, the pot and its redemption, the round's end, the pass
// that opened chests climb, and the settlement at the end of the window.
#include <gtest/gtest.h>

#include <string>

#include "activities/chest_ladder/chest_ladder_game.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

// The rule tests call ChestLadder directly with a roll, a pot or an opening, while the others play
// the ladder through its page and read the saved node back. In the node, level is the row reached,
// counted from 0, point holds the keys at 50 a chest, and reward is the pot not yet paid. cat is
// the chest the cat came out of, or -1, and revive says that it was redeemed. Enter plants the
// node before the start; several tests then stop the game at once to prove that a payment was
// already saved.
int64_t At(int year, int month, int day, int hour = 0, int minute = 0) {
  return engine::FromLocalTime({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
}

/// Inside the 2027 window, on its second day.
const int64_t kInside = At(2027, 1, 26, 10);

// The endT of 0 tells Enter to write the window's end, 5 February 2027. The two numbers in receive
// are bit masks of claimed rows, first the free line, then the paid one.
constexpr const char* kRunning = R"({"endT": 0, "round": 1, "level": 3, "point": 200, "cat": -1, "revive": false,
  "payCount": 0, "reward": [], "pass": {"point": 0, "step": 0, "receive": [0, 0], "unlock": false}})";

// Each test gets its own harness and save. Node reads the ladder as it stands now, so a result
// kept in a variable has to be read again after the next step.
class ChestLadderTest : public ::testing::Test {
 protected:
  /// A player at level 8 inside the window with full energy; `node` replaces the one that the start would make.
  void Enter(const char* node = nullptr, int64_t at = kInside) {
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Energy", 100);
    // Without a node the start has to create the ladder itself, which is what the first-round test
    // relies on.
    if (node) {
      Json chest = Json::Parse(node);
      // An endT other than 0 is left alone, so a test can plant a ladder whose window is long
      // over.
      if (chest["endT"].Long() == 0) chest.Set("endT", At(2027, 2, 5));
      harness.SetDocument("player", "/ChestActivity", chest);
    }
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }
  // Stops without any further play and starts on the same save, so only what was already stored
  // comes back.
  void Reload() {
    harness.Stop();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }
  void OpenPage() {
    harness.Tap("chestActivityBtn");
    harness.Wait(1.5);
    ASSERT_TRUE(UIManager::IsWindowOpen("ChestActivityPage"));
  }
  /// Taps a chest and lets its opening play out.
  void OpenChest(int index, double wait = 7) {
    // The default wait covers the whole opening. Tests that need a moment within it pass a shorter
    // one or tap the chest themselves.
    harness.Tap("ChestActivityPage/chests#" + std::to_string(index));
    harness.Wait(wait);
  }
  Json Node() { return harness.Get("player", "/ChestActivity"); }
  // Counts controls whose path ends in the name, in whatever window they are. The match is
  // case-sensitive, so "receiveBtn" does not count "chestActivityReceiveBtn".
  int Controls(const std::string& name) {
    int count = 0;
    for (const Json& control : harness.Screen()["controls"].Items()) {
      const std::string path = control.IsString() ? control.String() : control["name"].String();
      // The size check must come first: with a shorter path the unsigned subtraction would wrap
      // round and compare would throw.
      if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) ++count;
    }
    return count;
  }
  bool Shows(const std::string& text) {
    for (const Json& shown : harness.Screen()["texts"].Items()) {
      if (shown.String() == text) return true;
    }
    return false;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
  test::FeatureRun run{harness};
};

// DrawCat gets its roll from the caller, which makes chance testable. Rounds and levels count from
// 0, so round 0 is the first round and level 2 its third row.
TEST(ChestLadderRules, TheCatComesOutByTheRollExceptWhereTheFirstRoundTeachesIt) {
  struct Case {
    int round, level;
    bool revive;
    int roll;
    bool cat;
  };
  // At round 1 and level 5 a roll of 16 brings the cat and 17 does not. Where a rule forbids the
  // cat, the roll is 0, the most favourable one; where it is certain, the roll is 99.
  const Case cases[] = {
      {1, 0, false, 0, false},                                                    // never in the first row
      {1, 5, false, 16, true}, {1, 5, false, 17, false}, {1, 5, true, 0, false},  // none again after a redemption
      {0, 1, false, 0, false},                          // the first round's second row never hides it
      {0, 2, false, 99, true}, {0, 2, true, 0, false},  // its third always does, unless just redeemed
      {0, 3, false, 10, true},
  };
  for (const Case& c : cases) {
    // These three fields are all that the draw is given besides the roll.
    const Json chest = Json::Object({{"round", c.round}, {"level", c.level}, {"revive", c.revive}});
    EXPECT_EQ(ChestLadder::DrawCat(chest, c.roll), c.cat) << c.round << "/" << c.level << "/" << c.roll;
  }
}

TEST(ChestLadderRules, TheRedemptionPriceIsFortyPerCentOfThePotWithinTenAndTwoHundred) {
  struct Case {
    const char* pot;
    double price;
  };
  const Case cases[] = {
      {R"([{"id":3602,"count":10}])", 10},     // 0.8 raised to 10
      {R"([{"id":3601,"count":1000}])", 200},  // capped
      {R"([{"id":3601,"count":30},{"id":4100,"count":2},{"id":6100,"count":5}])", (30 + 50 + 30) * 0.4},
      {R"([{"id":3600,"count":5000},{"id":2500,"count":3}])", 10},  // coins and other pieces are worth nothing
  };
  // In the third pot the 30 gems count 30, the two pieces 50 and the five pieces 30, together 110,
  // and 40 per cent of that is 44. A thousand gems would give 400 and are cut to 200.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ChestLadder::RedemptionPrice(Json::Parse(c.pot)), c.price) << c.pot;
}

// A row has four chests for three rewards and the cat. Reveal tells what each unopened chest
// shows, as a reward's index or one of the special marks.
TEST(ChestLadderRules, TheOtherChestsShowTheRewardsNotWonAndTheCatOnce) {
  for (int won = 0; won < 3; ++won) {
    const ChestLadder::Opening fresh{.index = 1, .won = won};
    // With chest 1 opened and reward 0 won, chests 0, 2 and 3 share rewards 1 and 2 and the cat in
    // some order. The opened chest gets no mark, since it showed its own prize.
    const std::vector<int> shown = ChestLadder::Reveal(fresh);
    EXPECT_EQ(shown[1], ChestLadder::kRevealNone);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ChestLadder::kRevealCat), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), won), 0);
    // After a redemption the cat's chest stays as it is, and the other two hold the rewards not won.
    const ChestLadder::Opening redeemed{.index = 0, .catBefore = 3, .won = won};
    // Chest 0 pays and the cat sits in chest 3, which leaves chests 1 and 2. With reward 2 won
    // they hold 0 and 1, in either order, so the test checks for difference and not for places.
    const std::vector<int> after = ChestLadder::Reveal(redeemed);
    EXPECT_EQ(after[0], ChestLadder::kRevealNone);
    EXPECT_EQ(after[3], ChestLadder::kRevealNone);
    EXPECT_NE(after[1], after[2]);
    for (int j : {1, 2}) {
      EXPECT_GE(after[static_cast<size_t>(j)], 0);
      EXPECT_NE(after[static_cast<size_t>(j)], won);
    }
  }
}

// Follows the keys through the whole row: 200 at the start, 100 after two wins, 50 after the cat's
// chest and 0 after the chest that pays. The cat's chest costs its key like the others.
TEST_F(ChestLadderTest, TheFirstRoundWinsTwiceThenMeetsTheCatAndRedeemsItForNothing) {
  // No node is given, so the values checked next are those the start writes for a new ladder.
  Enter();
  EXPECT_EQ(Node()["point"].Int(), 200);
  EXPECT_EQ(Node()["endT"].Long(), At(2027, 2, 5));
  OpenPage();
  OpenChest(0);
  OpenChest(1);
  // The second chest passed the pass's first row: the pass shows its advance.
  EXPECT_TRUE(Shows("开箱通行证"));
  // The pass has opened over the chests and must be closed before the next one can be tapped.
  harness.Tap("chestActivityPassCloseBtn");
  harness.Wait(1);
  Json chest = Node();
  EXPECT_EQ(chest["level"].Int(), 2);
  EXPECT_EQ(chest["point"].Int(), 100);
  EXPECT_GE(chest["reward"].Size(), 1);
  // Each opened chest counts for the pass: the first row takes 100 points.
  EXPECT_EQ(chest["pass"]["step"].Int(), 1);
  EXPECT_EQ(chest["pass"]["point"].Int(), 0);

  // Kept to show that this redemption is free; later rounds charge gems.
  const int gems = harness.Get("player", "/Gem").Int();
  // Four seconds are enough for the cat to appear and for the choice to open by itself.
  OpenChest(2, 4);
  // The node stores the index of the chest, not just the fact, so that chest can stay shut later.
  EXPECT_EQ(Node()["cat"].Int(), 2);
  ASSERT_TRUE(UIManager::IsWindowOpen("ChestActivityRewardPage"));
  EXPECT_TRUE(Shows("免费赎回"));
  EXPECT_TRUE(Shows("忍痛放弃"));
  harness.Tap("ChestActivityRewardPage/chestActivityRewardConfirmBtn");
  harness.Wait(1);
  EXPECT_TRUE(Node()["revive"].Bool());
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems);

  // The cat's chest stays shut to taps; the next chest of the row always pays.
  EXPECT_FALSE(ChestLadder::OpenChest(2));
  // 200 - 3 * 50 = 50: the refused opening took no key.
  EXPECT_EQ(Node()["point"].Int(), 50);
  harness.Tap("ChestActivityPage/chests#3");
  harness.Wait(7);
  chest = Node();
  // A won row moves the level on and clears both cat and revive, so the next row is drawn afresh.
  EXPECT_EQ(chest["level"].Int(), 3);
  EXPECT_EQ(chest["cat"].Int(), -1);
  EXPECT_FALSE(chest["revive"].Bool());
  EXPECT_EQ(chest["point"].Int(), 0);
  EXPECT_EQ(chest["pass"]["step"].Int(), 1);
  // The cat's chest and the paying one add 50 each. The step stays at 1, so the second row takes
  // more than 100.
  EXPECT_EQ(chest["pass"]["point"].Int(), 100);
  // Input is blocked during the opening and must be free again at its end.
  EXPECT_FALSE(LoadingPage::IsBlockShown());
}

// 49 points are one short of a key. Taps on three different chests add up, so the count belongs to
// the page and not to a single chest.
TEST_F(ChestLadderTest, WithoutAKeyATapOnlyCountsAndTheThirdOpensTheShop) {
  // Both tests that open the shop set this switch, and do so before Enter, which starts the game.
  harness.Server(Json::Object({{"switches", Json::Object({{"ChestSwitch", 1}})}}));
  Enter(R"({"endT": 0, "round": 1, "level": 3, "point": 49, "cat": -1, "revive": false, "payCount": 0,
    "reward": [], "pass": {"point": 0, "step": 0, "receive": [0, 0], "unlock": false}})");
  OpenPage();
  harness.Tap("ChestActivityPage/chests#0");
  // A short wait, because the message is to be caught while it is still on the screen.
  harness.Wait(0.2);
  EXPECT_TRUE(Shows("钥匙不足"));
  harness.Wait(2);
  EXPECT_EQ(Node()["point"].Int(), 49);
  EXPECT_EQ(Node()["level"].Int(), 3);
  EXPECT_EQ(Controls("chestActivityShopCloseBtn"), 0);
  harness.Tap("ChestActivityPage/chests#1");
  harness.Wait(2);
  harness.Tap("ChestActivityPage/chests#2");
  harness.Wait(1);
  EXPECT_EQ(Controls("chestActivityShopCloseBtn"), 1);
  EXPECT_EQ(Node()["point"].Int(), 49);
}

TEST_F(ChestLadderTest, TheCatViewComesBackAfterTheGameWasClosedAndGivingUpLosesThePot) {
  Enter(R"({"endT": 0, "round": 1, "level": 6, "point": 100, "cat": 1, "revive": false, "payCount": 0,
    "reward": [{"id": 3602, "count": 10}], "pass": {"point": 0, "step": 0, "receive": [0, 0], "unlock": false}})");
  // The saved cat of 1 is enough to bring the choice back, with no chest tapped.
  OpenPage();
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("ChestActivityRewardPage"));
  EXPECT_TRUE(Shows("忍痛放弃"));
  // Closing the choice means giving up the pot, so it leads to a confirmation first and changes
  // nothing yet.
  harness.Tap("ChestActivityRewardPage/closeBtn");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("ConfirmPage"));
  EXPECT_TRUE(Shows("请确认放弃全部奖励？"));
  // Marked right before the confirmation, so that paying out the 10 energy of the pot would be
  // noticed below.
  const test::SaveMark before = run.Mark();
  harness.Tap("ConfirmPage/confirmBtn");
  harness.Wait(1);
  const Json chest = Node();
  // Giving up ends the round just as a payout does, with level 0, an empty pot and the round one
  // higher, except that nothing is paid.
  EXPECT_EQ(chest["level"].Int(), 0);
  EXPECT_EQ(chest["cat"].Int(), -1);
  EXPECT_EQ(chest["round"].Int(), 2);
  EXPECT_TRUE(chest["reward"].Empty());
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 0);
  EXPECT_FALSE(UIManager::IsWindowOpen("ChestActivityPage"));
}

// A pot of 100 gems costs 40 to redeem. 30 gems must leave the node and the purse as they were;
// 100 gems leave 60.
TEST_F(ChestLadderTest, ARedemptionCostsGemsAndTooFewLeaveTheChoiceOpen) {
  Enter(R"({"endT": 0, "round": 1, "level": 6, "point": 100, "cat": 1, "revive": false, "payCount": 0,
    "reward": [{"id": 3601, "count": 100}], "pass": {"point": 0, "step": 0, "receive": [0, 0], "unlock": false}})");
  // The gems are written with the game stopped, so the next start loads them.
  harness.Stop();
  harness.SetDocument("player", "/Gem", 30);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  OpenPage();
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("ChestActivityRewardPage"));
  harness.Tap("ChestActivityRewardPage/chestActivityRewardConfirmBtn");
  harness.Wait(1);
  EXPECT_FALSE(Node()["revive"].Bool());
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), 30);

  // The refusal may have opened other windows. They are closed, but the page and the choice stay.
  for (const std::string& name : UIManager::OpenWindowNames()) {
    if (name != "ChestActivityPage" && name != "ChestActivityRewardPage") UIManager::CloseIfOpen(name);
  }
  harness.Wait(1);
  harness.Stop();
  harness.SetDocument("player", "/Gem", 100);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  OpenPage();
  harness.Wait(1);
  harness.Tap("ChestActivityRewardPage/chestActivityRewardConfirmBtn");
  harness.Wait(1);
  EXPECT_TRUE(Node()["revive"].Bool());
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), 100 - 40);
  // The redemption buys another try on the same row, so the level does not move.
  EXPECT_EQ(Node()["level"].Int(), 6);
}

// Level 29 is the thirtieth row. The pot has to be paid and the node reset at the tap itself; if
// that waited for the animation, closing the game in between would lose the pot or pay it twice.
TEST_F(ChestLadderTest, TheThirtiethChestPaysThePotOnceEvenWhenTheGameIsKilledRightAfter) {
  // Just redeemed, so that no cat can come out of the last chest.
  Enter(R"({"endT": 0, "round": 1, "level": 29, "point": 100, "cat": 0, "revive": true, "payCount": 0,
    "reward": [{"id": 3602, "count": 20}], "pass": {"point": 0, "step": 0, "receive": [0, 0], "unlock": false}})");
  OpenPage();
  const test::SaveMark before = run.Mark();
  // Chest 0 is the cat's and stays shut, so another one is tapped.
  harness.Tap("ChestActivityPage/chests#2");
  // Far shorter than the opening, so what is read next was written at once.
  harness.Wait(0.1);
  Json chest = Node();
  EXPECT_EQ(chest["level"].Int(), 0);
  EXPECT_EQ(chest["round"].Int(), 2);
  EXPECT_TRUE(chest["reward"].Empty());
  const int64_t energy = run.Gained(before, RewardId::kEnergy);
  // At least the 20 of the pot; the last chest's own reward may add more energy.
  EXPECT_GE(energy, 20);
  Reload();
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), energy);
  // A block left from the interrupted opening must not outlive the restart.
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
}

// Starts from the same node as the test before, but lets the opening play to its end. That is why
// the round stands at 3 here and at 2 there.
TEST_F(ChestLadderTest, TheThirtiethChestShowsThePotAndTheNextRoundBeginsEmpty) {
  Enter(R"({"endT": 0, "round": 1, "level": 29, "point": 100, "cat": 0, "revive": true, "payCount": 0,
    "reward": [{"id": 3602, "count": 20}], "pass": {"point": 0, "step": 0, "receive": [0, 0], "unlock": false}})");
  OpenPage();
  OpenChest(2, 6.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
  EXPECT_FALSE(UIManager::IsWindowOpen("ChestActivityPage"));
  // The round's end counts twice: once as the chest pays, once as the new round is drawn.
  EXPECT_EQ(Node()["round"].Int(), 3);
  EXPECT_EQ(Node()["level"].Int(), 0);
  EXPECT_FALSE(LoadingPage::IsBlockShown());
}

// Ends a round by choice: no cat is out, so the page's own button leads to the payout.
TEST_F(ChestLadderTest, ACashOutTakesThePotHomeAndStartsANewRound) {
  Enter(R"({"endT": 0, "round": 1, "level": 8, "point": 100, "cat": -1, "revive": false, "payCount": 0,
    "reward": [{"id": 3602, "count": 12}, {"id": 3601, "count": 3}], "pass": {"point": 0, "step": 0,
    "receive": [0, 0], "unlock": false}})");
  OpenPage();
  const test::SaveMark before = run.Mark();
  harness.Tap("ChestActivityPage/chestActivityReceiveBtn");
  harness.Wait(1);
  // The number of chests opened is the level.
  EXPECT_TRUE(Shows("本局游戏开箱数：8"));
  // The same button redeems the cat when one is out; here it takes the pot.
  harness.Tap("ChestActivityRewardPage/chestActivityRewardConfirmBtn");
  harness.Wait(1);
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 12);
  EXPECT_EQ(run.Gained(before, RewardId::kGem), 3);
  EXPECT_EQ(Node()["level"].Int(), 0);
  EXPECT_TRUE(Node()["reward"].Empty());
}

// Rows and lines count from 0, and a step of 2 means that rows 0 and 1 are reached. The receive
// value of 1 has bit 0 set, so row 0 of the free line is claimed already.
TEST_F(ChestLadderTest, PassRewardsAreClaimedOnceAndThePaidLineOpensWithThePass) {
  Enter(R"({"endT": 0, "round": 1, "level": 3, "point": 200, "cat": -1, "revive": false, "payCount": 0,
    "reward": [], "pass": {"point": 40, "step": 2, "receive": [1, 0], "unlock": false}})");
  OpenPage();
  EXPECT_FALSE(ChestLadder::CanClaimPassReward(0, 0));  // claimed already
  EXPECT_TRUE(ChestLadder::CanClaimPassReward(1, 0));
  EXPECT_FALSE(ChestLadder::CanClaimPassReward(2, 0));  // not reached
  EXPECT_FALSE(ChestLadder::CanClaimPassReward(0, 1));  // not bought
  const test::SaveMark before = run.Mark();
  harness.Tap("ChestActivityPage/chestActivityPassBtn");
  harness.Wait(1);
  // Row 1 of the free line is the one reward that can be claimed, hence a single button.
  ASSERT_EQ(Controls("receiveBtn"), 1);
  harness.Tap("ChestActivityPage/receiveBtn");
  harness.Wait(0.1);
  // Killed right after the claim: it was paid once and stays claimed.
  Reload();
  EXPECT_FALSE(ChestLadder::ClaimPassReward(1, 0));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 400);
  // The claim adds row 1's bit to the mask: 1 + 2 = 3.
  EXPECT_EQ(Node()["pass"]["receive"][0].Int(), 3);

  // Reward 3617 unlocks the pass.
  GameData::AddReward(Json::Parse(R"([{"id": 3617, "count": 1}])"), "", GameData::kGrantSource);
  harness.Wait(1);
  EXPECT_TRUE(Node()["pass"]["unlock"].Bool());
  // The paid line opens for the rows already reached too, not just for those climbed after the
  // purchase.
  EXPECT_TRUE(ChestLadder::CanClaimPassReward(0, 1));
  EXPECT_TRUE(ChestLadder::CanClaimPassReward(1, 1));
}

// 350 points are 7 keys of 50 and pay 7 energy. The gems show that the pot is lost: the two paid
// rows give 10 + 20 = 30, and with the pot's 50 it would be 80.
TEST_F(ChestLadderTest, TheEndPaysKeysAsEnergyAndUnclaimedPassRowsOnce) {
  Enter(R"({"endT": 0, "round": 1, "level": 3, "point": 350, "cat": -1, "revive": false, "payCount": 0,
    "reward": [{"id": 3601, "count": 50}], "pass": {"point": 0, "step": 2, "receive": [1, 0], "unlock": true}})");
  const test::SaveMark before = run.Mark();
  // A Friday evening between the weekly activities.
  run.ComeBackAt(At(2027, 2, 5, 17, 20));
  // 7 keys; row 1's free line and both rows' paid line; the pot of the unfinished round is lost.
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 7);
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 400);
  EXPECT_EQ(run.Gained(before, RewardId::kGem), 10 + 20);
  // A step of -1 marks the ladder as settled.
  EXPECT_EQ(Node()["pass"]["step"].Int(), -1);
  // A second mark, so that the next start is measured without the first payout.
  const test::SaveMark settled = run.Mark();
  run.ComeBackAt(At(2027, 2, 5, 17, 40));
  EXPECT_EQ(run.Gained(settled, RewardId::kEnergy), 0);
  EXPECT_EQ(run.Gained(settled, RewardId::kGem), 0);

  // Keys bought after the end pay an energy each; a pass bought then does nothing.
  GameData::AddReward(Json::Parse(R"([{"id": 3616, "count": 5}, {"id": 3617, "count": 1}])"), "",
                      GameData::kGrantSource);
  harness.Wait(1);
  EXPECT_EQ(run.Gained(settled, RewardId::kEnergy), 5);
  // The points keep their old value through the settlement and the late keys, so they do not tell
  // whether the ladder was paid out. The step does.
  EXPECT_EQ(Node()["point"].Int(), 350);
  EXPECT_FALSE(Node()["pass"]["unlock"].Bool() && Node()["pass"]["step"].Int() >= 0);
  harness.TakeWarnings();
}

TEST_F(ChestLadderTest, ALadderLeftFromAnEarlierYearIsSettledBeforeThisYearsBegins) {
  // This endT lies in February 2026. As it is not 0, Enter keeps it, and the start meets a ladder
  // that is long over.
  Enter(R"({"endT": 1770220800, "round": 3, "level": 5, "point": 100, "cat": -1, "revive": false, "payCount": 2,
    "reward": [], "pass": {"point": 0, "step": 1, "receive": [0, 0], "unlock": false}})");
  const Json chest = Node();
  EXPECT_EQ(chest["endT"].Long(), At(2027, 2, 5));
  EXPECT_EQ(chest["round"].Int(), 0);
  EXPECT_EQ(chest["payCount"].Int(), 0);
  // The new ladder's own 200, not 300: the 100 points left from the old one are not carried over.
  EXPECT_EQ(chest["point"].Int(), 200);
  EXPECT_EQ(chest["pass"]["step"].Int(), 0);
}

TEST_F(ChestLadderTest, TheFirstKeyPackSaysHowManyTimesItMayStillBeBought) {
  harness.Server(Json::Object({{"switches", Json::Object({{"ChestSwitch", 1}})}}));
  Enter(kRunning);
  OpenPage();
  harness.Tap("ChestActivityPage/chestActivityShopBtn");
  harness.Wait(1);
  EXPECT_TRUE(Shows("限购3次"));
  // One button for each key pack, while the first may still be bought three times.
  EXPECT_EQ(Controls("payBtn"), 3);
  for (int bought = 1; bought <= 3; ++bought) {
    // The count is changed in the live data, so the open page has to be refreshed before it can
    // show it.
    GameData::PlayerData()["ChestActivity"].Set("payCount", bought);
    UIManager::RefreshWindow("ChestActivityPage");
    harness.Wait(0.5);
    // After one purchase the label says 2 and after two it says 1. At three there is no number
    // left to look for, and the missing button is checked below.
    if (bought < 3) {
      EXPECT_TRUE(Shows("限购" + std::to_string(3 - bought) + "次")) << bought;
    }
  }
  // The first pack can no longer be bought, while the other two keep their buttons.
  EXPECT_EQ(Controls("payBtn"), 2);
}

}  // namespace
