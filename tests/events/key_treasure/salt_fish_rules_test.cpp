// The event's rules on the running game: a fresh save, points into keys, the chests' draw and the grand prize, the
// gift shop's tiers and packs, the settlement, and a save stopped past its last gate.
#include <map>

#include "core/goods/goods_catalogue.h"
#include "core/rewards/reward_ids.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "events/key_treasure/salt_fish_page.h"
#include "key_treasure_fixture.h"

namespace key_treasure_test {
namespace {

TEST_F(KeyTreasureTest, AFirstOpenLoadDealsTwoKeysAndShowsTheNoticeThatStartsTheTutorial) {
  const int64_t now = test::kDefaultStart;
  // Called only for its side effect of setting the window the calendar hands over; the save it
  // returns is dropped, because this load must find none.
  StoredSave(now - kDay, now + 2 * kDay, 0);
  Enter(Json(), false);
  ASSERT_NE(Event().SaveData(), nullptr);
  EXPECT_EQ(Save().state, 0);
  EXPECT_EQ(Save().key, 2);
  EXPECT_EQ(Save().point, 0);
  EXPECT_EQ(Save().level, 0);
  EXPECT_EQ(Save().gainStates, std::vector<bool>(4, false));
  // The deal is shuffled, so a sorted copy is compared: each of the four rewards must be there
  // exactly once, in whatever order.
  std::vector<int> order = Save().rewardSaves;
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(StoredNode()["startT"].Long(), windowStart);
  // The start's other windows go first, as a player closes them.
  for (int i = 0; i < 6 && !UIManager::IsWindowOpen("SaltFishNoticePage"); ++i) {
    const Json windows = harness.Screen()["windows"];
    // Taps the close button of the last window listed, one a round; the loop gives up after six
    // rounds and leaves the assertion below to report it.
    if (!windows.Empty()) harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
    harness.Wait(1);
    // Another feature's notice starts its tutorial, which parks the queue until it is over.
    if (GuidePage::isGuiding()) {
      GuidePage::StopStep();
      PopManager::Resume();
      harness.Wait(1);
    }
  }
  ASSERT_TRUE(UIManager::IsWindowOpen("SaltFishNoticePage"));
  EXPECT_TRUE(Shows("在有限的时间内尽可能获得更多的奖励！"));
  harness.Tap("SaltFishNoticePage/btn_start");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("SaltFishNoticePage"));
  EXPECT_TRUE(key_treasure::EntryButton().Active());
  EXPECT_TRUE(key_treasure::Guiding()) << "the notice's close starts the tutorial";
}

TEST_F(KeyTreasureTest, PointsGiveOneKeyAProductionAndCarryTheRestOver) {
  EnterRunning();
  const int cost = Event().CurrentGate()->pointNum;
  struct Case {
    int held, gained, keys, left;
  };
  // A production gives at most one key, however many points it brings. In the last row cost - 1
  // held and 3 * cost gained make 4 * cost - 1; one key takes cost, and 3 * cost - 1 stay as
  // points.
  for (const Case& c : {Case{0, 1, 0, 1}, Case{cost - 1, 1, 1, 0}, Case{cost - 1, 2, 1, 1},
                        Case{cost - 1, 3 * cost, 1, 4 * cost - 1 - cost}}) {
    // Key and points are set anew for each row, so a row's result does not depend on the one
    // before.
    Save().key = 0;
    Save().point = c.held;
    SaltFishCookSlider::RefreshAddProgress(c.gained);
    EXPECT_EQ(Save().key, c.keys) << c.held << " + " << c.gained;
    EXPECT_EQ(Save().point, c.left) << c.held << " + " << c.gained;
  }
  // The surplus pays the next key at the next production.
  SaltFishCookSlider::RefreshAddProgress(1);
  EXPECT_EQ(Save().key, 2);
  EXPECT_EQ(StoredNode()["key"].Int(), 2);
}

TEST_F(KeyTreasureTest, TheRollCountsOnlyWhileTheEventRunsAGate) {
  EnterRunning();
  EXPECT_EQ(SaltFishController::RandomGetPoint(), 1);
  // Gates count from 0, so a level equal to the gate count stands one past the last gate: the roll
  // answers -1 and points are refused.
  Save().level = Event().GateCount();
  EXPECT_EQ(SaltFishController::RandomGetPoint(), -1);
  EXPECT_FALSE(Event().AddPoints(5));
  // The level goes back to a valid gate first, so that the finished state alone must cause the -1.
  Save().level = 0;
  Save().state = 1;
  EXPECT_EQ(SaltFishController::RandomGetPoint(), -1);
}

TEST_F(KeyTreasureTest, TheGrandPrizeIsLikelierTheLaterItStandsInTheDraw) {
  EnterRunning();
  engine::SeedRandom(7);
  std::map<int, int> first;
  const int draws = 7000;
  // Only the front of each dealt order is counted. The weights add up to 6, and a draw that
  // includes both ends has seven outcomes, 0 to 6; the extra one falls to reward 0, which would
  // otherwise never lead.
  for (int i = 0; i < draws; ++i) first[Event().RandomRewardIndex().front()] += 1;
  // Weights 0, 1, 2, 3 with the inclusive draw: 1/7, 1/7, 2/7, 3/7.
  for (const auto& [reward, sevenths] : std::map<int, int>{{0, 1}, {1, 1}, {2, 2}, {3, 3}}) {
    // For 7000 draws the expected counts are 1000, 1000, 2000 and 3000, each with a tolerance of
    // 140. The fixed seed keeps the outcome the same from run to run.
    EXPECT_NEAR(first[reward], draws * sevenths / 7, draws / 50) << "reward " << reward;
  }
}

TEST_F(KeyTreasureTest, ChestsPayWhatTheyHoldAndTheGrandPrizeDealsTheNextGate) {
  EnterRunning();
  // Chest i holds reward rewardSaves[i], and reward 3 is the grand prize, so chest 0 pays an
  // ordinary reward and chest 1 ends the gate.
  Save().rewardSaves = {1, 3, 0, 2};
  const int gems = Player("Gem");
  ASSERT_TRUE(Event().TryOpenTreasure(0));
  EXPECT_FALSE(Event().TryOpenTreasure(0)) << "an open chest opens no more";
  // One of the two starting keys is spent: the refused second try took none.
  EXPECT_EQ(Save().key, 1);
  EXPECT_FALSE(Save().noUse);
  EXPECT_EQ(Save().level, 0);
  const std::optional<key_treasure::OpenedChest> grand = Event().TryOpenTreasure(1);
  ASSERT_TRUE(grand);
  EXPECT_TRUE(grand->levelUp);
  // Gate 0's grand prize holds 30 gems; the two chests still closed are forfeited.
  EXPECT_EQ(Player("Gem"), gems + 30);
  EXPECT_EQ(Save().level, 1);
  EXPECT_EQ(Save().gainStates, std::vector<bool>(4, false));
  EXPECT_EQ(Save().key, 0);
  // The new gate has all its chests closed again, so only the missing key can refuse this one.
  EXPECT_FALSE(Event().TryOpenTreasure(2)) << "no key left";
  EXPECT_EQ(StoredNode()["level"].Int(), 1);
}

TEST(KeyTreasureLadder, TheLadderFollowsTheGateWithinItsEnds) {
  struct Case {
    int level, gates;
    float position;
  };
  // The expected values follow (level - 4) / (gates - 8), held between 0 and 1: level 14 of 20
  // gives 10 / 12, and level 7 of 12 gives 3 / 4. With 8 gates the span is zero, and the position
  // must still come out as 0.
  for (const Case& c : {Case{0, 20, 0}, Case{4, 20, 0}, Case{14, 20, 10.f / 12}, Case{16, 20, 1}, Case{19, 20, 1},
                        Case{7, 12, 0.75f}, Case{4, 8, 0}}) {
    EXPECT_NEAR(SaltFishPage::LadderPosition(c.level, c.gates), c.position, 1e-4) << c.level << " of " << c.gates;
  }
}

TEST(KeyTreasureTiers, TheWalkStopsAtTheFirstNegativeRow) {
  // A row is reached when the recharge equals it, so 50 is already tier 1. The -1 ends the walk,
  // so even 10000 stays at tier 2 and never gets to the 1000 behind it.
  const std::vector<int> useMoney = {0, 50, 300, -1, 1000};
  for (const auto& [recharge, tier] : std::map<int, int>{{0, 0}, {49, 0}, {50, 1}, {299, 1}, {10000, 2}}) {
    EXPECT_EQ(key_treasure::GiftTier(useMoney, recharge), tier) << recharge;
  }
  // A recharge below the first row still gets tier 0, not a negative tier.
  EXPECT_EQ(key_treasure::GiftTier({100, 200}, 0), 0);
}

TEST_F(KeyTreasureTest, TheGiftShopSellsKeysAndItemsThroughThePurchaseRoad) {
  // Two and a half days into a three-day window: the gift window is open and the shop opens with the page.
  const int64_t now = test::kDefaultStart;
  Enter(StoredSave(now - 60 * 3600, now + 12 * 3600, 0));
  // The scripted server accepts the payment, so the tap below runs through to delivery.
  harness.Server(Json::Object({{"pay", "accept"}}));
  harness.Open("SaltFishPage");
  harness.Wait(1);
  ASSERT_TRUE(Event().SaveData()->saveTime > now) << "the shop's own opening is rationed to once a day";
  const int gems = Player("Gem");
  const int energy = Player("Energy");
  // The first pack of tier 0: 4 keys, 30 energy and 20 gems.
  harness.Tap("SaltFishPage/payBtn#0");
  harness.Wait(5);
  // The two keys of the stored save and the pack's four.
  EXPECT_EQ(Save().key, 6);
  EXPECT_EQ(Player("Gem"), gems + 20);
  EXPECT_EQ(Player("Energy"), energy + 30);
  EXPECT_EQ(StoredNode()["extraShopTime"][0].Int(), 1);
  ASSERT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
  // The keys show beside the items they came with.
  for (const char* count : {"x4", "x30", "x20"}) EXPECT_TRUE(Shows(count)) << count;
  EXPECT_TRUE(Event().CheckGiftShopBuy());
  CloseAll();
  harness.Open("SaltFishPage");
  harness.Wait(1);
  // The name is also the beginning of btn_giftShopNew, so this one search rules out both buttons.
  EXPECT_FALSE(harness.Screen()["controls"].Dump().find("btn_giftShop") != std::string::npos)
      << "the gift buttons hide after a purchase";
}

TEST_F(KeyTreasureTest, TheGiftShopOpensByItselfOnceALocalDayWhenThePageIsMade) {
  const int64_t now = test::kDefaultStart;
  // Opens the page, notes whether the shop came up with it, and closes everything again, so that
  // calls can follow one another.
  auto shopShows = [this] {
    harness.Open("SaltFishPage");
    harness.Wait(1);
    const bool shows = UIManager::FindWindow("SaltFishPage")->Root().Find("go_giftPage").Active();
    // The shop's mask covers the page, so a player leaves the shop first.
    if (shows) harness.Tap("SaltFishPage/btn_close");
    harness.Wait(0.5);
    harness.Tap("SaltFishPage/closeBtn");
    harness.Wait(1);
    return shows;
  };
  // A day into the window the gift window is still shut: no shop, and no day used up.
  Enter(StoredSave(now - kDay, now + 3 * kDay, 0));
  EXPECT_FALSE(shopShows());
  EXPECT_EQ(Save().saveTime, 0);
  harness.Stop();

  Enter(StoredSave(now - 60 * 3600, now + 3 * kDay, 0));
  EXPECT_TRUE(shopShows());
  // The save keeps the time from which the shop may open by itself again: the next local midnight,
  // at most a day ahead.
  const int64_t midnight = Save().saveTime;
  EXPECT_GT(midnight, now);
  EXPECT_LE(midnight, now + kDay);
  EXPECT_FALSE(shopShows()) << "the page is kept, and opens the shop no more in this run";
  // The restart makes the page anew, so now only the stored time can hold the shop back.
  Reload();
  EXPECT_FALSE(shopShows()) << "a new run on the same day";
  harness.Stop();
  harness.SetClock(midnight + 60);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  EXPECT_TRUE(shopShows()) << "the first page of the next day";
}

TEST_F(KeyTreasureTest, TheEndPaysAFlatTwentyFiveEnergyForAnyKeysOnce) {
  // The payment does not grow with the keys: 1 and 40 both give 25, and none gives nothing.
  for (const auto& [keys, paid] : std::map<int, int>{{0, 0}, {1, 25}, {40, 25}}) {
    SCOPED_TRACE(keys);
    const int64_t now = test::kDefaultStart;
    Json save = StoredSave(now - 3 * kDay, now - 3600, 0);
    save.Set("key", keys);
    Enter(save, false);
    EXPECT_EQ(Player("Energy"), kFullEnergy + paid);
    // The entry stays in the document with a null value, so both checks are needed to tell it from
    // a missing one.
    EXPECT_TRUE(StoredNode().Exists());
    EXPECT_TRUE(StoredNode().IsNull()) << "the window's save goes with the settlement";
    EXPECT_TRUE(Queued("SaltFishNoticePage"));
    test::CloseStartWindows(harness);
    // The next start finds no save and pays nothing.
    Reload(false);
    EXPECT_EQ(Player("Energy"), kFullEnergy + paid);
    EXPECT_EQ(Event().SaveData(), nullptr);
    EXPECT_FALSE(Queued("SaltFishNoticePage"));
    // Each row needs a start of its own, since the settlement happens at the load.
    harness.Stop();
  }
}

TEST_F(KeyTreasureTest, ASaveStoppedPastTheLastGateFinishesAtTheLoad) {
  const int64_t now = test::kDefaultStart;
  Json save = StoredSave(now - kDay, now + 2 * kDay, 0);
  // The gates run from 0 to 11, so 12 is what a save holds when the last grand prize was paid but
  // the event had not yet been marked finished.
  save.Set("level", 12);
  Enter(save);
  EXPECT_EQ(Save().state, 1);
  EXPECT_EQ(StoredNode()["state"].Int(), 1);
  EXPECT_EQ(SaltFishController::RandomGetPoint(), -1);
  EXPECT_FALSE(key_treasure::EntryButton().Active());
  EXPECT_FALSE(UIManager::IsWindowOpen("SaltFishNoticePage"));
}

TEST_F(KeyTreasureTest, APackDeliveredAfterTheSettlementPaysItsItemsAndBringsNoSaveBack) {
  const int64_t now = test::kDefaultStart;
  Enter(StoredSave(now - 3 * kDay, now - 3600, 0));
  CloseAll();
  ASSERT_TRUE(StoredNode().IsNull());
  const int gems = Player("Gem");
  // Runs the pack's delivery directly, with the save already gone. Its gems must still arrive,
  // while its keys have no save to go to and must not create one.
  GameConfig::FindGoods(Event().GoodConfigs()[0].id)->action();
  harness.Wait(1);
  EXPECT_EQ(Player("Gem"), gems + 20);
  EXPECT_TRUE(StoredNode().IsNull());
}

}  // namespace
}  // namespace key_treasure_test

namespace key_treasure_test {
namespace {

TEST_F(KeyTreasureTest, TheLayoutsGiveNothingAwayBeforeTheGameDraws) {
  EnterRunning();
  // Instantiated straight from the layout instead of being opened as a window, so the checks see
  // the state the layout itself starts with.
  const engine::Node page = engine::Instantiate("SaltFishPage", engine::SceneRoot());
  ASSERT_TRUE(page);
  const std::vector<engine::Node> chests = page.Find("tran_TreasureParent").Children();
  // The layout may hold more chests than there are rewards, but never fewer.
  EXPECT_GE(static_cast<int>(chests.size()), Event().RewardCount());
  // A preview shown from the start would stand on the grand prize's chest too, which shows none.
  for (const engine::Node& chest : chests) EXPECT_EQ(chest.Find("icon").Scale().x, 0);
  EXPECT_EQ(page.FindAll("sprs_levelBg").size(), 4u) << "plain, current, gold and last";
  const engine::Node shop = engine::Instantiate("SaltFishGiftShop", engine::SceneRoot());
  EXPECT_EQ(shop.FindAll("goods").size(), Event().GetGiftShops().size()) << "a card for each of the tier's packs";
  shop.Destroy();
  for (const char* hidden : {"btn_giftShop", "btn_giftShopNew", "go_giftPage", "go_rulePage", "btn_finalReward"}) {
    EXPECT_FALSE(page.Find(hidden).Active()) << hidden;
  }
  // The nodes were put under the scene root by hand, so the test removes them itself.
  page.Destroy();
  const engine::Node widget = engine::Instantiate("CookSlider", engine::SceneRoot());
  EXPECT_FALSE(widget.Find("btn_activty").Active());
  widget.Destroy();
}

}  // namespace
}  // namespace key_treasure_test
