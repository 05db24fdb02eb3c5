// The community window played with taps: gifts raise favour, the steps of favour pay once or replay their scene, the
// energy gift is collected once, and the gift shop sells within its counts and the player's money.
#include "town/community/community_page.h"

#include <gtest/gtest.h>

#include "core/clock/time_helpers.h"
#include "core/save/game_data.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/community/community.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

class CommunityPageTest : public ::testing::Test {
 protected:
  /// A player of level 22 with some gifts, resident 0 at favour level 1 (`progress` replaces that).
  void Begin(int64_t clock = 0, const char* progress = R"({"level": 1, "point": 30, "receive": 0})",
             const char* energyGift = R"({"id": -1, "receive": false, "npc": 0})") {
    harness.NewSave();
    if (clock) harness.SetClock(clock);
    harness.SetDocument("player", "/Level", Json(22));
    harness.SetDocument("player", "/Community/gift", Json::Parse("[2, 3, 1, 1, 4, 0]"));
    harness.SetDocument("player", "/Community/progress/0", Json::Parse(progress));
    harness.SetDocument("player", "/Community/reward", Json::Parse(energyGift));
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    test::CloseStartWindows(harness);
    harness.Tap("communityBtn");
    harness.Wait(1.5);
  }
  void OpenResident(int card) {
    harness.Tap("detailBtn#" + std::to_string(card));
    harness.Wait(2);
  }
  Json Community() const { return harness.Get("player", "/Community"); }
  bool Shown(std::string_view name) const { return engine::SceneRoot().Find(std::string(name)).Shown(); }
  bool HasText(std::string_view text) const {
    for (const Json& shown : harness.Screen()["texts"].Items()) {
      if (shown.String() == text) return true;
    }
    return false;
  }

  /// Taps the one control of that name that a player can reach: a tutorial lifts one card above its like.
  void TapTheReachableOne(const std::string& name) {
    for (int i = 0; i < 8; ++i) {
      try {
        return harness.Tap(name + "#" + std::to_string(i));
      } catch (const test::HarnessError&) {
      }
    }
    harness.Tap(name);
  }
  std::string CountdownText() const { return engine::SceneRoot().Find("communityShopCountDown").GetString("text"); }

  test::Harness harness;
};

TEST_F(CommunityPageTest, AGiftRaisesFavourAtMostOneLevelAndNothingIsGivenWithoutOne) {
  Begin();
  OpenResident(0);
  // No gift chosen: the present button is not there to tap, and the page's own action gives nothing.
  EXPECT_FALSE(Shown("communityPresentBtn"));
  harness.Tap("gifts#4");  // a teddy bear, worth 60: 30 + 60 passes level 1 (40) with 50 left over, one level only
  harness.Wait(0.6);
  EXPECT_TRUE(HasText("一只小熊玩偶，增加60好感度。"));
  harness.Tap("communityPresentBtn");
  harness.Wait(1.5);
  EXPECT_EQ(Community()["progress"][0].Dump(), R"({"level":2,"point":50,"receive":0})");
  EXPECT_EQ(Community()["gift"][4].Int(), 3);
  EXPECT_TRUE(Shown("communityUpgradePage"));
  EXPECT_TRUE(HasText("50/70"));
  harness.Tap("communityUpgradeStartBtn");
  harness.Wait(0.5);
  // A kind that is all given away hides the button; the rule refuses it as well.
  harness.Tap("gifts#5");
  harness.Wait(0.6);
  EXPECT_FALSE(Shown("communityPresentBtn"));
  EXPECT_FALSE(community::GiveGift(0, 5));
  EXPECT_EQ(Community()["progress"][0]["point"].Int(), 50);
}

TEST_F(CommunityPageTest, AStepsPiecePaysOnceAndItsSceneReplaysWithOneRenovation) {
  Begin(0, R"({"level": 3, "point": 0, "receive": 0})");
  OpenResident(0);
  const int64_t energy = harness.Get("player", "/Energy").Long();
  harness.Tap("receiveBtn#0");  // level 1 pays 20 energy
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Energy").Long(), energy + 20);
  EXPECT_EQ(Community()["progress"][0]["receive"].Int(), 1);
  EXPECT_FALSE(community::CollectLevelReward(0, 0)) << "collected already";
  EXPECT_FALSE(community::CollectLevelReward(0, 3)) << "not reached";
  EXPECT_FALSE(community::PlayLevelScene(0, 1)) << "a piece, not a scene";
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(community::PlayLevelScene(0, 2));
    harness.Wait(0.5);
  }
  EXPECT_EQ(Community()["renovate"].Dump(), R"(["1_3"])");
  EXPECT_EQ(Community()["progress"][0]["receive"].Int(), 0b101);
}

TEST_F(CommunityPageTest, TheEnergyGiftIsCollectedOnceFromItsResidentsRoom) {
  Begin(0, R"({"level": 1, "point": 30, "receive": 0})", R"({"id": 30, "receive": false, "npc": 0})");
  OpenResident(0);
  ASSERT_TRUE(Shown("communityProgressGiftBtn"));
  const int64_t energy = harness.Get("player", "/Energy").Long();
  harness.Tap("communityProgressGiftBtn");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Energy").Long(), energy + 30);
  EXPECT_TRUE(Community()["reward"]["receive"].Bool());
  EXPECT_FALSE(Shown("communityProgressGiftBtn"));
  EXPECT_FALSE(community::CollectEnergyGift());
  EXPECT_EQ(harness.Get("player", "/Energy").Long(), energy + 30);
}

TEST_F(CommunityPageTest, ResidentsWithoutConditionsAreComingSoonAndTheArrowSumsEveryGift) {
  Begin();
  // The last resident has no conditions: its card reads "coming soon" and does not open.
  EXPECT_TRUE(HasText("即将推出！"));
  const std::vector<engine::Node> cards = engine::SceneRoot().Find("communityItemPanel").Children();
  EXPECT_FALSE(cards[5].GetFlag("interactable"));
  EXPECT_TRUE(cards[0].GetFlag("interactable"));
  auto* page = dynamic_cast<CommunityPage*>(UIManager::FindWindow("CommunityPage"));
  ASSERT_NE(page, nullptr);
  const engine::Node arrow = cards[0].Find("arrow");
  // Resident 0 needs 40 at level 1 and holds 30: 10 short. Two daisies (5 each) make up exactly that.
  struct Case {
    const char* gifts;
    bool shown;
  };
  for (const Case& c :
       {Case{"[2, 0, 0, 0, 0, 0]", true}, Case{"[1, 0, 0, 0, 0, 0]", false}, Case{"[0, 0, 0, 0, 0, 0]", false}}) {
    GameData::PlayerData()["Community"].Set("gift", Json::Parse(c.gifts));
    page->RefreshWindow();
    EXPECT_EQ(arrow.Active(), c.shown) << c.gifts;
  }
}

TEST_F(CommunityPageTest, TheShopSellsWithinItsCountsAndThePlayersMoney) {
  // Half a minute before local midnight: the countdown is down to seconds.
  Begin(TimerManager::ToTimeStamp({.year = 2027, .month = 3, .day = 9, .hour = 23, .minute = 59, .second = 30}));
  harness.Tap("communityShopBtn");
  harness.Wait(1);
  const std::string left = CountdownText();
  EXPECT_TRUE(left.starts_with("0分") && left.ends_with("秒")) << left;
  struct Case {
    int slot;
    int coins;
    int gems;
    bool sold;
    int coinsAfter;
    int gemsAfter;
  };
  const Case cases[] = {
      {0, 0, 0, true, 0, 0},                             // free
      {0, 0, 0, false, 0, 0},                            // the free one only once a day
      {1, 59, 0, false, 59, 0},                          // 60 coins
      {1, 100, 0, true, 40, 0}, {2, 0, 4, false, 0, 4},  // a chocolate costs 5 gems
      {2, 0, 5, true, 0, 0},
  };
  for (const Case& c : cases) {
    const Json player = GameData::PlayerData();
    player.Set("Coin", c.coins);
    player.Set("Gem", c.gems);
    const Json shop = player["Community"]["shop"][c.slot];
    const int before = shop["count"].Int();
    const int kind = shop["id"].Int() - community::kGiftFirst;
    const int held = player["Community"]["gift"][kind].Int();
    EXPECT_EQ(community::BuyGoods(c.slot, {}), c.sold) << c.slot << " " << c.coins << " " << c.gems;
    harness.Wait(0.5);
    const Json after = GameData::PlayerData();
    EXPECT_EQ(after["Community"]["shop"][c.slot]["count"].Int(), before - (c.sold ? 1 : 0)) << c.slot;
    EXPECT_EQ(after["Community"]["gift"][kind].Int(), held + (c.sold ? 1 : 0)) << c.slot;
    EXPECT_EQ(after["Coin"].Int(), c.coinsAfter) << c.slot;
    EXPECT_EQ(after["Gem"].Int(), c.gemsAfter) << c.slot;
    UIManager::CloseIfOpen("ReceivedPage");
    UIManager::CloseIfOpen("ShopPage");
    harness.Wait(0.5);
  }
  // The free slot shows as sold out until the daily reset.
  EXPECT_TRUE(HasText("已售罄"));
}

// The community's tutorial, followed with taps from the level that opens the community: its talks by the step button,
// the rest on the controls that it lifts, until a gift has been given.
TEST_F(CommunityPageTest, TheTutorialLeadsFromTheButtonToAGiftGiven) {
  harness.NewSave();
  harness.SetDocument("player", "/Level", Json(20));
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  test::CloseStartWindows(harness);
  GuidePage::CheckCommunityGuide();
  harness.Wait(0.5);
  const char* taps[] = {"stepBtn", "communityBtn",        "stepBtn", "detailBtn", "stepBtn",
                        "gifts",   "communityPresentBtn", "stepBtn"};
  for (const char* target : taps) {
    ASSERT_TRUE(GuidePage::isGuiding()) << "before " << target;
    TapTheReachableOne(target);
    harness.Wait(2.5);
  }
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_EQ(GuidePage::communityGuideStep(), -98);
  EXPECT_EQ(Community()["gift"][1].Int(), 0) << "the tutorial's chocolate was given";
  EXPECT_EQ(Community()["progress"][0]["point"].Int(), 10);
}

}  // namespace
