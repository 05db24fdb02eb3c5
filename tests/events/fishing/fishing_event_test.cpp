// The fishing event in the running game: casts and their refusals, the mended rules (packs always granted, bait
// without a save, owed awards paid before the wait, the passport button, one shop handler), the settlement, and the
// road a player takes by real taps.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/chess_board.h"
#include "core/bus/message.h"
#include "core/goods/goods_catalogue.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "engine/motion/routine.h"
#include "events/fishing/fish_messages.h"
#include "fishing_fixture.h"
#include "ui/tutorial/guide_page.h"

namespace fishing_test {
namespace {

// Plays the fishing event in a running game, partly through its controller and partly by taps on
// its page. Save() is the live record and Stored() the written one, so a test that edits the live
// record by hand calls Event().Save() before it reloads. Completed collections that are still
// unpaid are counted in a kind's achieve, which must be back at 0 once the award is granted;
// balances are compared across restarts to show that it is paid once. This helper turns pairs of
// id and count into the reward list that AddReward takes.
Json Rewards(std::initializer_list<std::pair<int, int>> list) {
  Json rewards = Json::Array();
  for (const auto& [id, count] : list) rewards.Push(Json::Object({{"id", id}, {"count", count}}));
  return rewards;
}

TEST_F(FishingTest, CastsTakeTheirBaitOrAreRefusedWithNothingChanged) {
  struct Case {
    int bait;
    int casts;
    bool cast;
  };
  EnterRunning(0);
  // One cast costs 8 bait and ten cost 80. The cases stand on both sides of each price: 7 and 79
  // are refused, 8 and 80 leave nothing.
  for (const Case& c : {Case{7, 1, false}, Case{8, 1, true}, Case{79, 10, false}, Case{80, 10, true}}) {
    // The live record is reset for each case, so the counts below belong to this cast alone.
    Save().bait = c.bait;
    Save().records.clear();
    std::vector<FishSaveData::FishDrawItem> drawItems;
    // The two calls refuse in different ways: a single cast returns a negative number, a tenfold
    // one an empty optional.
    const bool cast =
        c.casts == 1 ? Event().GetRandomFish(drawItems) >= 0 : Event().GetTenFish(drawItems, 10).has_value();
    EXPECT_EQ(cast, c.cast) << c.bait;
    EXPECT_EQ(Save().bait, c.cast ? 0 : c.bait);
    EXPECT_EQ(Save().records.size(), c.cast ? static_cast<size_t>(c.casts) : 0u);
    EXPECT_EQ(drawItems.size(), c.cast ? static_cast<size_t>(c.casts) : 0u);
  }
}

TEST_F(FishingTest, EveryDeliveredPackIsGrantedAndOnlyClosesTheOffer) {
  EnterRunning(0);
  const int product = Event().GetFishShopItems().at(0).goodConfig.id;
  const GameConfig::Goods* goods = GameConfig::FindGoods(product);
  ASSERT_NE(goods, nullptr) << "registered at start-up";
  // The two-hour rule has already closed the shop, and a second pack follows the first.
  Save().buyShop = true;
  // Each run of the action stands for one delivered pack of 40 bait. The grant must not depend on
  // buyShop, which is already true, so two packs make 80.
  goods->action();
  harness.Wait(1);
  goods->action();
  harness.Wait(1);
  EXPECT_TRUE(Save().buyShop);
  EXPECT_EQ(Save().bait, 2 * 40);
  EXPECT_EQ(Stored()["bait"].Int(), 2 * 40);
}

TEST_F(FishingTest, TheShopShowsItsPacksAndSellsThroughThePurchaseRoadOnce) {
  EnterRunning(0);
  // The server is told to accept payments, so the tap below takes the whole purchase road, where
  // the test above calls the action directly.
  harness.Server(Json::Object({{"pay", "accept"}}));
  harness.Open("FishPage");
  harness.Wait(1);
  harness.Tap("FishPage/btn_shop");
  harness.Wait(1);
  const std::vector<cfg::Fish::ShopItem>& packs = Event().GetFishShopItems();
  ASSERT_FALSE(packs.empty());
  for (const cfg::Fish::ShopItem& pack : packs) {
    EXPECT_TRUE(Shows(fmt::format("￥{}", pack.goodConfig.price))) << pack.goodConfig.price;
  }
  // #0 is the first pack in the list, the one that holds 40 bait.
  harness.Tap("FishPage/FishExtraShop/payBtn#0");
  harness.Wait(5);
  EXPECT_EQ(Save().bait, 40);
  EXPECT_TRUE(Save().buyShop);
  EXPECT_TRUE(Stored()["buyShop"].Bool());
  CloseAll();
  harness.Open("FishPage");
  // The button is left out when the page opens with buyShop set, hence the close and the new
  // opening.
  harness.Wait(1);
  EXPECT_EQ(harness.Screen()["controls"].Dump().find("btn_shop"), std::string::npos) << "bought once a window";
}

TEST_F(FishingTest, TheShopOpensByItselfOnceADayJustAfterThePagesFirstFrame) {
  const int64_t now = test::kDefaultStart;
  Json save = StoredSave(now - kDay, now + 2 * kDay, 0, 0);
  // One second before the start is already past, so the day's own opening of the shop is due.
  save.Set("saveTime", now - 1);
  Enter(save);
  // Frames are run one at a time and stop at the first one that has the page open, because the
  // mask must be seen before the shop appears. The bound of 120 ends the loop if the page never
  // comes.
  UIManager::OpenWindow("FishPage");
  for (int frame = 0; frame < 120 && !UIManager::IsWindowOpen("FishPage"); ++frame) harness.Frames(1);
  const engine::Node page = UIManager::FindWindow("FishPage")->Root();
  EXPECT_TRUE(page.Find("img_pageMask").Active()) << "the page is held from its first frame";
  EXPECT_FALSE(page.Find("go_extraPage").Active());
  harness.Wait(1);
  EXPECT_TRUE(page.Find("go_extraPage").Active());
  EXPECT_TRUE(Shows(fmt::format("￥{}", Event().GetFishShopItems().front().goodConfig.price)));
  EXPECT_GT(Save().saveTime, now) << "not again today";
}

TEST_F(FishingTest, BaitWithoutASaveIsDroppedAndTheRestOfTheGrantGoesOn) {
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  // With no event in the calendar no fishing save is made, the state in which bait has nowhere to
  // go.
  test::FeatureRun(harness).Calendar({});
  ASSERT_TRUE(harness.Start());
  test::CloseStartWindows(harness);
  const int gems = Player("Gem");
  // The bait stands first in the list, so a grant that stopped at it would leave the gems unpaid.
  GameData::AddReward(Rewards({{RewardId::kBait, 5}, {RewardId::kGem, 10}}), "", GameData::kGrantSource);
  EXPECT_EQ(Event().SaveData(), nullptr);
  EXPECT_EQ(Player("Gem"), gems + 10);
  EXPECT_TRUE(Stored().IsNull());
}

TEST_F(FishingTest, OwedAwardsArePaidAndSavedBeforeTheWaitAndTheirWindowComesAfterIt) {
  EnterRunning(0);
  Save().fishDrawItems[0].achieve = 2;
  Event().Save();
  const int gems = Player("Gem");
  // The amount comes from the table, and two collections are owed, so twice that amount is
  // expected.
  const int perCollection = Event().CollectAward(0)->rewardlist.at(0).count;
  // A routine runs up to its first wait as soon as it is started. The checks that follow without a
  // frame in between therefore prove that payment and save come before the wait.
  engine::Start(engine::RunScope(), FishController::GainExistAward(2));
  EXPECT_EQ(Player("Gem"), gems + 2 * perCollection);
  EXPECT_EQ(Stored()["fishDrawItems"][0]["achieve"].Int(), 0);
  // One second in, the window must still be absent; at two and a half it must be open.
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("ReceivedPage"));
  harness.Wait(1.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
  // A kill in the wait loses only the window.
  Save().fishDrawItems[3].achieve = 1;
  Event().Save();
  const int coins = Player("Coin");
  engine::Start(engine::RunScope(), FishController::GainExistAward(3));
  // Half a second in, the award is paid and the window has not come, which is the moment for the
  // kill.
  harness.Wait(0.5);
  Reload();
  EXPECT_EQ(Save().fishDrawItems[3].achieve, 0);
  EXPECT_EQ(Player("Coin"), coins + Event().CollectAward(3)->rewardlist.at(0).count);
}

TEST_F(FishingTest, ThePassportButtonShowsOnlyWithAPassRecordAndItsPagesOpen) {
  EnterRunning(0);
  harness.Open("FishPage");
  harness.Wait(1);
  EXPECT_FALSE(harness.Screen()["controls"].Dump().find("btn_passport") != std::string::npos);
  UIManager::FindWindow("FishPage")->CloseWindow();
  harness.Wait(1);
  // The record is added while the page is closed, since the button is decided when the page opens.
  // Step 2 makes the passport show the points of item 2 as its goal, with none collected.
  Save().pass = NetApis::MutiPassPortData{};
  Save().pass->step = 2;
  Save().pass->unLocks = {false, false};
  harness.Open("FishPage");
  harness.Wait(1);
  harness.Tap("FishPage/btn_passport");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("FishPassportPage"));
  EXPECT_TRUE(Shows(fmt::format("0/{}", Event().GetFishPassportItems().at(2).point)));
  harness.Tap("FishPassportPage/passportRulesBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("FishPassRulePage"));
}

TEST_F(FishingTest, TheBoardShowsTheWidgetWithTheBaitHeldAndItOpensThePage) {
  EnterRunning(12);
  harness.Tap("enterCookBtn");
  harness.Wait(3);
  test::CloseStartWindows(harness);
  EXPECT_TRUE(harness.Screen()["controls"].Dump().find("cookSlider_fish/btn_activty") != std::string::npos);
  EXPECT_TRUE(Shows("12"));
  harness.Tap("cookSlider_fish/btn_activty");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("FishPage"));
}

TEST_F(FishingTest, ThePageHearsTheShopOnceHoweverOftenItOpens) {
  EnterRunning(0);
  harness.Open("FishPage");
  harness.Wait(1);
  // Counted with the page open for the first time. A handler added by each opening and not removed
  // would leave three more after the loop.
  const int heard = bus::Message<fishing::ExtraShopChanged>::Subscribers();
  for (int i = 0; i < 3; ++i) {
    UIManager::FindWindow("FishPage")->CloseWindow();
    harness.Wait(1);
    harness.Open("FishPage");
    harness.Wait(1);
  }
  EXPECT_EQ(bus::Message<fishing::ExtraShopChanged>::Subscribers(), heard);
}

TEST_F(FishingTest, TheShopClosesWithLessThanTwoHoursLeft) {
  struct Case {
    int64_t left;
    bool closed;
  };
  EnterRunning(0);
  // Two hours are 7200 seconds: exactly that much keeps the shop open, and one second less closes
  // it.
  for (const Case& c : {Case{7200, false}, Case{7199, true}}) {
    // Opened again for each case, so that true can only come from the call below.
    Save().buyShop = false;
    Event().CheckExtraShopTimeOut(c.left);
    EXPECT_EQ(Save().buyShop, c.closed) << c.left;
  }
}

TEST_F(FishingTest, TheEndPaysWhatIsOwedAndFlatEnergyOnceAndTakesTheFishOffTheBoard) {
  const int64_t now = test::kDefaultStart;
  // The window ended a day ago with 1000 bait unused, and one collection of kind 3 is still owed,
  // so the start itself has to settle.
  Json save = StoredSave(now - 4 * kDay, now - kDay, 0, 1000);
  save["fishDrawItems"][3].Set("achieve", 1);
  windowStart = now - 4 * kDay;
  windowEnd = now - kDay;
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  harness.SetDocument("player", "/Energy", kFullEnergy);
  harness.SetDocument("player", "/FishSaveData", save);
  // Two fish items wait in the board's reward queue. Both numbers begin with 71, which is what the
  // check after the start looks for.
  harness.SetDocument("board", "/Reward", Json::Array({7101, 7100}));
  test::FeatureRun(harness).Calendar(
      {{.id = 60001, .code = fishing::kCalendarCode, .startT = windowStart, .endT = windowEnd}});
  // Read from the document before the start, because the settlement pays during it.
  const int coins = harness.Get("player", "/Coin").Int();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_EQ(Save().state, 2);
  EXPECT_EQ(Player("Energy"), kFullEnergy + fishing::kLeftBaitEnergy) << "a flat payment for any bait";
  EXPECT_EQ(Player("Coin"), coins + Event().CollectAward(3)->rewardlist.at(0).count);
  EXPECT_EQ(harness.Get("board", "/Reward").Dump().find("71"), std::string::npos);
  // What else the start shows decides whether the notice is already open or still waiting, so
  // either will do.
  EXPECT_TRUE(UIManager::IsWindowOpen("FishNoticePage") ||
              std::find(PopManager::PendingWindows().begin(), PopManager::PendingWindows().end(), "FishNoticePage") !=
                  PopManager::PendingWindows().end());
  const int energy = Player("Energy");
  Reload();
  EXPECT_EQ(Player("Energy"), energy) << "another start pays nothing";
}

// ---- The road, by real taps ----

TEST_F(FishingTest, TheNoticeStartsTheTutorialAndThePageCastsAndPaysACollection) {
  const int64_t now = test::kDefaultStart;
  windowStart = now - kDay;
  windowEnd = now + 2 * kDay;
  // No save and a window that began yesterday: the game has to create the event's record itself.
  // The start windows stay up so that the notice can be found.
  Enter(Json(), false);
  ASSERT_TRUE(UIManager::IsWindowOpen("FishNoticePage") || [] {
    for (const std::string& name : PopManager::PendingWindows()) {
      if (name == "FishNoticePage") return true;
    }
    return false;
  }());
  test::CloseStartWindows(harness);
  EXPECT_FALSE(UIManager::IsWindowOpen("FishNoticePage"));
  EXPECT_EQ(Save().state, 0);

  harness.Tap("btn_fish");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("FishPage"));
  // The tutorial was taken past by the start's helper, so the first page of the day offers its shop.
  harness.Tap("FishPage/FishExtraShop/btn_close");
  harness.Wait(1);
  harness.Tap("FishPage/btn_rule");
  harness.Wait(1);
  // The rules' shade lies over the page's own close too: the rules' close is the one to tap.
  EXPECT_ANY_THROW(harness.Tap("FishPage/closeBtn"));
  harness.Tap("FishPage/btn_ruleClose");
  harness.Wait(1);
  // Eleven catches of four kinds: whatever the draw, some kind completes a collection.
  Save().bait = 88;
  // The bait covers one cast and a tenfold one, 8 + 80 = 88, so 80 remain after this tap. A
  // collection takes three of a kind, and four kinds can hold only 4 x 2 = 8 catches without
  // completing one, fewer than the eleven made here.
  harness.Tap("FishPage/btn_fishOne");
  harness.Wait(6);
  EXPECT_EQ(Save().bait, 80);
  EXPECT_EQ(Save().records.size(), 1u);
  // Taken after the single cast, which cannot complete a collection alone, so the award falls
  // within the tenfold one.
  const int64_t coins = Player("Coin");
  const int64_t gems = Player("Gem");
  harness.Tap("FishPage/btn_fishTen");
  // The ten catches are shown before the award, which needs a much longer wait than the single
  // one.
  harness.Wait(40);
  EXPECT_EQ(Save().bait, 0);
  EXPECT_EQ(Save().records.size(), 11u);
  for (const FishSaveData::FishDrawItem& item : Save().fishDrawItems) EXPECT_EQ(item.achieve, 0);
  ASSERT_TRUE(UIManager::IsWindowOpen("ReceivedPage")) << "the collection's award is shown once the catch has landed";
  // Which award comes depends on the kind that was completed, so coins, gems or energy may have
  // grown.
  EXPECT_TRUE(Player("Coin") > coins || Player("Gem") > gems || Player("Energy") >= kFullEnergy);
  harness.Tap("ReceivedPage/closeBtn");
  harness.Wait(1);
  // No bait is left, so this tap must bring the hint in place of a cast.
  harness.Tap("FishPage/btn_fishOne");
  harness.Wait(1);
  EXPECT_TRUE(Shows("鱼钩不足,请前往棋盘获取鱼钩."));
}

// The notice's close starts the tutorial, whose mask leaves only the fishing button to tap: a window queued behind the
// notice (the week event's, starting the same day) must wait for the tutorial, or it would cover the button for good.
TEST_F(FishingTest, AWindowQueuedBehindTheNoticeWaitsForTheTutorial) {
  const int64_t now = test::kDefaultStart;
  windowStart = now - kDay;
  windowEnd = now + 2 * kDay;
  // With the monthly decoration cycles behind the player, whose tutorial would come first.
  Enter(Json(), false, [this] {
    harness.SetDocument("player", "/Event", Json::Parse(R"({"startT":1,"endT":2,"step":2,"extend":1,"point":0})"));
  });
  // Other start windows may stand before the notice and are closed one by one. The limit of ten
  // makes a notice that never comes fail at the assertion below the loop.
  for (int i = 0; i < 10 && !UIManager::IsWindowOpen("FishNoticePage"); ++i) {
    const std::string top = PopManager::CurrentWindow();
    ASSERT_FALSE(top.empty()) << "the notice never showed: " << harness.Screen().Dump();
    UIManager::FindWindow(top)->CloseWindow();
    harness.Wait(1);
  }
  ASSERT_TRUE(UIManager::IsWindowOpen("FishNoticePage"));
  // Queued while the notice is still open, so it is waiting at the moment the close starts the
  // tutorial.
  PopManager::PopWindow("UserWindow");
  harness.Tap("FishNoticePage/closeBtn");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("UserWindow"));
  // The window must be kept for later, not lost: being closed is not enough, it has to be in the
  // parked list.
  const std::vector<std::string> parked = PopManager::ParkedWindows();
  EXPECT_NE(std::find(parked.begin(), parked.end(), "UserWindow"), parked.end());
  harness.Tap("btn_fish");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("FishPage")) << "the tutorial's button takes the tap";
}

TEST_F(FishingTest, ACollectionCompletedDuringTheCatchIsPaidOnceAfterAKill) {
  EnterRunning(8);
  // Each kind stands one short of its three, so whichever fish is drawn completes a collection.
  // The 8 bait pay for exactly one cast.
  Save().fishDrawItems.assign(4, FishSaveData::FishDrawItem{.achieve = 0, .num = 2});
  Event().Save();
  harness.Open("FishPage");
  harness.Wait(1);
  harness.Tap("FishPage/btn_fishOne");
  // Long enough for the cast to be saved, too short for the catch to land and the award to be
  // paid.
  harness.Wait(0.2);
  int owed = 0;
  for (const FishSaveData::FishDrawItem& item : Save().fishDrawItems) owed += item.achieve;
  ASSERT_EQ(owed, 1) << "saved at the cast";
  // A copy is needed, since the live document changes with the payment.
  const Json before = GameData::PlayerData().Clone();
  Reload();
  harness.Open("FishPage");
  harness.Wait(1);
  for (const FishSaveData::FishDrawItem& item : Save().fishDrawItems) EXPECT_EQ(item.achieve, 0);
  // Taken after the first restart has paid. The second one must leave gems and coins at these
  // values, because achieve was saved as 0.
  const Json paidOnce = GameData::PlayerData().Clone();
  Reload();
  harness.Open("FishPage");
  harness.Wait(1);
  EXPECT_EQ(Player("Gem"), paidOnce["Gem"].Int());
  EXPECT_EQ(Player("Coin"), paidOnce["Coin"].Int());
  // The drawn kind decides what the award is, so growth in any of the three proves the payment.
  EXPECT_TRUE(paidOnce["Gem"].Int() > before["Gem"].Int() || paidOnce["Coin"].Int() > before["Coin"].Int() ||
              paidOnce["Energy"].Int() > before["Energy"].Int());
}

}  // namespace
}  // namespace fishing_test
