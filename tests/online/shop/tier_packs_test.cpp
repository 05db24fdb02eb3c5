// The price-tier packs on a table of the tests' own: how the tier moves, how offers start, run and end, what the
// pages show and sell, and a purchase through the page with real taps.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/scene/widgets.h"
#include "online/shop/pay_gear_controller.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// Rows in use: 0 shopping (blocks of two tiers, two offers a day), 1 sweet, 2 level. The first row is for another
// audience and must be ignored, goods and all.
constexpr const char* kTable = R"([
  {"id": 1, "key": "SweetPackPage", "rewardlist": [{"rewardItems": [{"id": 3601, "count": 1}]}],
   "goodConfigList": [{"id": 8690, "price": 1, "des": "x"}], "gearMoney": [0], "gearUpConfig": [1, 1],
   "gearDownConfig": [1, 1], "maxGear": 0, "saveGearNum": 1, "limitTime": 0, "duration": 1, "waitTime": 1,
   "refreshTimes": 1, "bLoginRefresh": false, "checkPayDay": 1, "levelTriggers": [], "discount": [],
   "newUserKey": 0, "insideGearKey": false},
  {"id": 2, "key": "ShoppingPage", "rewardlist": [
     {"rewardItems": [{"id": 3601, "count": 60}, {"id": 3602, "count": 50}]},
     {"rewardItems": [{"id": 3601, "count": 300}, {"id": 3602, "count": 250}]},
     {"rewardItems": [{"id": 3601, "count": 80}, {"id": 3602, "count": 70}, {"id": 2300, "count": 1}]},
     {"rewardItems": [{"id": 3601, "count": 400}, {"id": 3602, "count": 300}, {"id": 2300, "count": 1}]},
     {"rewardItems": [{"id": 3601, "count": 100}, {"id": 3602, "count": 90}, {"id": 2300, "count": 1}]},
     {"rewardItems": [{"id": 3601, "count": 500}, {"id": 3602, "count": 400}, {"id": 2300, "count": 1}]}],
   "goodConfigList": [{"id": 8601, "price": 6, "des": "a"}, {"id": 8602, "price": 30, "des": "b"},
     {"id": 8603, "price": 12, "des": "c"}, {"id": 8604, "price": 40, "des": "d"},
     {"id": 8605, "price": 18, "des": "e"}, {"id": 8606, "price": 68, "des": "f"}],
   "gearMoney": [10, 50], "gearUpConfig": [3, 2], "gearDownConfig": [3, 3], "maxGear": 1, "saveGearNum": 5,
   "limitTime": 0, "duration": 60, "waitTime": 180, "refreshTimes": 2, "bLoginRefresh": true, "checkPayDay": 7,
   "levelTriggers": [], "discount": [], "newUserKey": 1, "insideGearKey": true},
  {"id": 3, "key": "SweetPackPage", "rewardlist": [
     {"rewardItems": [{"id": 3601, "count": 300}, {"id": 3602, "count": 50}]},
     {"rewardItems": [{"id": 3601, "count": 600}, {"id": 3602, "count": 100}]},
     {"rewardItems": [{"id": 3601, "count": 900}, {"id": 3602, "count": 200}]},
     {"rewardItems": [{"id": 3601, "count": 1500}, {"id": 3602, "count": 400}]}],
   "goodConfigList": [{"id": 8621, "price": 6, "des": "a"}, {"id": 8622, "price": 12, "des": "b"},
     {"id": 8623, "price": 30, "des": "c"}, {"id": 8624, "price": 68, "des": "d"}],
   "gearMoney": [0, 30, 98, 198], "gearUpConfig": [3, 2], "gearDownConfig": [2, 2], "maxGear": 3,
   "saveGearNum": 5, "limitTime": 0, "duration": 30, "waitTime": 60, "refreshTimes": 2, "bLoginRefresh": false,
   "checkPayDay": 7, "levelTriggers": [], "discount": [], "newUserKey": 1, "insideGearKey": false},
  {"id": 4, "key": "LevelPackPage", "rewardlist": [
     {"rewardItems": [{"id": 3601, "count": 60}, {"id": 4100, "count": 1}]},
     {"rewardItems": [{"id": 3601, "count": 180}, {"id": 4100, "count": 1}]},
     {"rewardItems": [{"id": 3601, "count": 400}, {"id": 4100, "count": 1}]}],
   "goodConfigList": [{"id": 8631, "price": 6, "des": "a"}, {"id": 8632, "price": 18, "des": "b"},
     {"id": 8633, "price": 38, "des": "c"}],
   "gearMoney": [18, 68, 198], "gearUpConfig": [3, 2], "gearDownConfig": [3, 3], "maxGear": 2, "saveGearNum": 5,
   "limitTime": 0, "duration": 1, "waitTime": 0, "refreshTimes": 1, "bLoginRefresh": false, "checkPayDay": 7,
   "levelTriggers": [6, 8], "discount": ["50", "100", "150"], "newUserKey": 1, "insideGearKey": false}
])";

constexpr int kShopping = 0;
constexpr int kSweet = 1;
constexpr int kLevel = 2;
constexpr int64_t kFarAway = 4'000'000'000;

/// A save entry with no reset due; `changes` overwrite its members.
Json Entry(const Json& changes = Json::Object()) {
  Json entry = Json::Parse(R"({"level": 0, "lessTimes": 2, "refreshTime": 0, "hoverTime": 0, "triggerTime": 0,
      "pushRecord": [], "checkPayTime": 0, "savePayMoney": 0, "todayLevel": 0, "todayAddLevel": 0})");
  entry.Set("triggerTime", kFarAway);
  for (const auto& [name, value] : changes.Members()) entry.Set(name, value.Clone());
  return entry;
}

Json Record(std::initializer_list<bool> outcomes) {
  Json record = Json::Array();
  for (bool bought : outcomes) record.Push(bought);
  return record;
}

class TierPacks : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::OverrideAsset("config/tables/paygearsinglepay.json", kTable);
    // The backend prices orders from its own catalogue, which must know the table's goods at the table's prices.
    Json goods = Json::Object();
    for (const Json& row : Json::Parse(kTable).Items()) {
      for (const Json& item : row["goodConfigList"].Items()) goods.Set(item["id"].String(), item["price"].Int());
    }
    harness.Server(Json::Object({{"goods", goods}}));
  }
  void TearDown() override { engine::ClearAssetOverrides(); }

  /// A new save at `level` whose packs hold `entries` (shopping, sweet, level), started.
  void StartWith(int level, const std::vector<Json>& entries = {}) {
    if (harness.Running()) harness.Stop();
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    if (!entries.empty()) {
      Json datas = Json::Array();
      for (const Json& entry : entries) datas.Push(entry.Clone());
      harness.SetDocument("player", "/PayGearSaveData",
                          Json::Object({{"className", "PayGearSaveData"}, {"saveTime", 0}, {"payGearDatas", datas}}));
    }
    ASSERT_TRUE(harness.Start());
    harness.Frames(60);
    harness.TakeErrors();
  }

  Json Saved(int pack) { return harness.Get("player", fmt::format("/PayGearSaveData/payGearDatas/{}", pack)); }

  ui::BaseWindow& Open(const std::string& window) {
    PopManager::PopWindowImmediate(window);
    harness.Wait(1);
    ui::BaseWindow* page = UIManager::FindWindow(window);
    if (!page || !page->IsOpen()) throw std::runtime_error(window + " did not open");
    return *page;
  }

  static std::string PriceOn(const ui::BaseWindow& page, const char* button) {
    return page.Root().Find(button).GetString("text");
  }

  /// The reward slots that show, by their counts.
  static std::vector<std::string> ShownCounts(const ui::BaseWindow& page) {
    std::vector<std::string> counts;
    for (const engine::Node& slot : page.Root().Find("transform_reward").Children()) {
      if (slot.Active()) counts.push_back(engine::Label(slot.Find("count")).GetString("text"));
    }
    return counts;
  }

  test::Harness harness;
};

TEST_F(TierPacks, TheTierFollowsTheRechargeAndTheLatestAnswers) {
  // The sweet pack: amounts [0, 30, 98, 198], up when 2 of the newest 3 were bought (the newest among them), down
  // when the newest 2 were both left and the recharge is below the tier beneath.
  struct Case {
    const char* name;
    int tier;
    int recharge;
    std::initializer_list<bool> record;  ///< Oldest first.
    bool paying;                         ///< Paid, and within a paying period.
    int expected;
    int seen = -1;  ///< The recharge that the last pay check saw, when it was less than now: a new payment.
  };
  const Case cases[] = {
      {"the recharge reaches the tier's amount", 1, 40, {false, false, false}, true, 2},
      {"the top tier stays the top", 3, 500, {true, true, true}, true, 3},
      {"enough bought, the newest too", 1, 10, {false, true, true}, true, 2},
      {"the top tier is not passed by purchases", 3, 10, {false, true, true}, true, 3},
      {"enough bought, but not the newest", 1, 10, {true, true, false}, true, 1},
      {"too many left, below the tier beneath", 2, 10, {true, false, false}, true, 1},
      {"too many left, but the recharge holds the tier beneath", 2, 35, {true, false, false}, true, 2},
      {"never paid: down, whatever was bought", 2, 0, {true, true, true}, false, 1},
      {"a paying period ended without a new recharge", 2, 10, {true, true, true}, false, 1},
      {"not enough left to fall, while paying", 2, 10, {true, true, false}, true, 2},
      {"not enough left to fall, but not paying", 2, 10, {true, true, false}, false, 1},
      {"a payment since the period ended counts as paying", 2, 10, {true, true, false}, false, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t now = test::kDefaultStart;
    Json sweet = Entry(Json::Object({{"level", c.tier}, {"pushRecord", Record(c.record)}}));
    if (c.recharge > 0) {
      sweet.Set("savePayMoney", c.seen >= 0 ? c.seen : c.recharge);
      sweet.Set("checkPayTime", c.paying ? now + 86400 : now - 1);
    }
    StartWith(1, {Entry(), sweet, Entry()});
    GameData::Run().totalRecharge = c.recharge;
    ASSERT_TRUE(PayGearController::UpdateRechareLevel("SweetPackPage"));
    EXPECT_EQ(PayGearController::GetRechareLevel("SweetPackPage"), c.expected);
    EXPECT_EQ(Saved(kSweet)["level"].Int(), c.expected);
    if (c.seen >= 0) {
      // The new payment is remembered and opens a new period of the pack's seven days.
      EXPECT_EQ(Saved(kSweet)["savePayMoney"].Int(), c.recharge);
      EXPECT_EQ(Saved(kSweet)["checkPayTime"].Long(), TimerManager::NowT() + 7 * 86400);
    }
  }
}

TEST_F(TierPacks, AnOfferSpendsTheQuotaAndRecordsTheOfferThatWasLeft) {
  const int64_t now = test::kDefaultStart;
  // The last offer ran out unbought; five outcomes are kept.
  StartWith(1,
            {Entry(),
             Entry(Json::Object(
                 {{"lessTimes", 1}, {"hoverTime", now - 100}, {"pushRecord", Record({true, true, true, true, true})}})),
             Entry(Json::Object({{"lessTimes", 0}}))});
  const int64_t started = TimerManager::NowT();
  ASSERT_TRUE(PayGearController::UpdateRechareLevel("SweetPackPage"));
  Json sweet = Saved(kSweet);
  EXPECT_EQ(sweet["pushRecord"], Record({true, true, true, true, false}));
  EXPECT_EQ(sweet["lessTimes"].Int(), 0);
  EXPECT_EQ(sweet["hoverTime"].Long(), started + 30 * 60);
  EXPECT_EQ(sweet["refreshTime"].Long(), started + 30 * 60 + 60 * 60);
  EXPECT_FALSE(PayGearController::IsExistUpdateComponent("SweetPackPage")) << "no countdown until it is asked for";
  PayGearController::UpdateHoverState("SweetPackPage");
  EXPECT_TRUE(PayGearController::IsExistUpdateComponent("SweetPackPage"));

  EXPECT_FALSE(PayGearController::UpdateRechareLevel("SweetPackPage")) << "none left today";
  EXPECT_EQ(Saved(kSweet)["hoverTime"].Long(), started + 30 * 60);

  // The level trigger needs no quota, only one of its levels, no running offer and a tier below its top.
  EXPECT_FALSE(PayGearController::UpdateRechareLevelByLevel(7, "LevelPackPage"));
  ASSERT_TRUE(PayGearController::UpdateRechareLevelByLevel(6, "LevelPackPage"));
  EXPECT_EQ(Saved(kLevel)["hoverTime"].Long(), TimerManager::NowT() + 60);
  EXPECT_EQ(Saved(kLevel)["lessTimes"].Int(), 0);
  EXPECT_TRUE(harness.Screen()["controls"].Dump().find("levelPackBtn") != std::string::npos);
  EXPECT_FALSE(PayGearController::UpdateRechareLevelByLevel(8, "LevelPackPage")) << "one runs already";

  // The countdown ends the offer: the button goes and the open page closes.
  Open("LevelPackPage");
  harness.Wait(62);
  EXPECT_FALSE(PayGearController::IsExistUpdateComponent("LevelPackPage"));
  EXPECT_FALSE(UIManager::IsWindowOpen("LevelPackPage"));
  EXPECT_TRUE(harness.Screen()["controls"].Dump().find("levelPackBtn") == std::string::npos);

  PayGearController::SuccessBuyLevel("LevelPackPage");
  PayGearController::SuccessBuyLevel("LevelPackPage");
  EXPECT_FALSE(PayGearController::UpdateRechareLevelByLevel(8, "LevelPackPage")) << "the top tier for triggers";
}

TEST_F(TierPacks, TheDailyQuotaComesBackAtTheFirstStartAfterFourAndNotBefore) {
  // A start at 02:00 after a day without play: the next reset is 04:00 of the following day.
  engine::DateTime local = TimerManager::ToDateTime(test::kDefaultStart);
  local.hour = 2;
  local.minute = local.second = 0;
  const int64_t start = TimerManager::ToTimeStamp(local);
  local.day += 1;
  local.hour = 4;
  const int64_t nextReset = TimerManager::ToTimeStamp(local);
  harness.SetClock(start);
  StartWith(1, {Entry(), Entry(Json::Object({{"lessTimes", 0}, {"triggerTime", start - 86400}})),
                Entry(Json::Object({{"lessTimes", 0}, {"triggerTime", start + 3600}}))});
  EXPECT_EQ(Saved(kSweet)["lessTimes"].Int(), 2);
  EXPECT_EQ(Saved(kSweet)["triggerTime"].Long(), nextReset);
  EXPECT_EQ(Saved(kSweet)["todayLevel"].Int(), -1);
  EXPECT_EQ(Saved(kLevel)["lessTimes"].Int(), 0) << "its reset is not due yet";
}

TEST_F(TierPacks, AStartFromLevelFiveOffersTheShoppingPackWithTheRowsForNewPlayersOnly) {
  struct Case {
    int level;
    bool offered;
  };
  for (const Case& c : {Case{4, false}, Case{5, true}, Case{10, true}}) {
    SCOPED_TRACE(c.level);
    StartWith(c.level);
    harness.Wait(2);
    // Row 0 of the table is for another audience: its goods are not sold, and the save begins with the shopping
    // pack.
    EXPECT_EQ(GameConfig::FindGoods(8690), nullptr);
    EXPECT_NE(GameConfig::FindGoods(8601), nullptr);
    EXPECT_EQ(PayGearController::CheckNewUser(), 1);
    EXPECT_EQ(harness.Get("player", "/PayGearSaveData/payGearDatas").Size(), 3);
    EXPECT_EQ(Saved(kShopping)["lessTimes"].Int(), c.offered ? 1 : 2);
    EXPECT_EQ(PayGearController::IsExistUpdateComponent("ShoppingPage"), c.offered);
    EXPECT_EQ(UIManager::IsWindowOpen("ShoppingPage"), c.offered);
    if (!c.offered) continue;
    EXPECT_EQ(Saved(kShopping)["todayLevel"].Int(), 0);
    const int64_t shownFrom = Saved(kShopping)["hoverTime"].Long() - 3600;
    EXPECT_TRUE(shownFrom >= test::kDefaultStart && shownFrom <= TimerManager::NowT()) << shownFrom;
    // The board's offer: at most once a run, and only with little energy.
    GameData::PlayerData().Set("Energy", 20);
    EXPECT_FALSE(PayGearController::CheckShowShopPop());
    GameData::PlayerData().Set("Energy", 19);
    EXPECT_TRUE(PayGearController::CheckShowShopPop());
    EXPECT_FALSE(PayGearController::CheckShowShopPop());
  }
}

TEST_F(TierPacks, AnOfferRowOutsideTheTableReadsTheNearestRow) {
  struct Case {
    const char* name;
    const char* key;
    int pack;
    Json entry;
    int goods;
  };
  const Case cases[] = {
      {"the second purchase of the day", "ShoppingPage", kShopping,
       Json::Object({{"level", 1}, {"todayLevel", 0}, {"todayAddLevel", 1}}), 8603},
      // An offer begun yesterday still runs after the daily reset, before the day's tier is fixed.
      {"the day's tier not fixed yet", "ShoppingPage", kShopping,
       Json::Object({{"level", 1}, {"todayLevel", -1}, {"todayAddLevel", 0}}), 8602},
      {"more purchases than the day has blocks", "ShoppingPage", kShopping,
       Json::Object({{"todayLevel", 1}, {"todayAddLevel", 5}}), 8606},
      {"a tier past the table", "SweetPackPage", kSweet, Json::Object({{"level", 7}}), 8624},
      {"the level pack past its top", "LevelPackPage", kLevel, Json::Object({{"level", 3}}), 8633},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Json> entries{Entry(), Entry(), Entry()};
    entries[static_cast<size_t>(c.pack)] = Entry(c.entry);
    StartWith(1, entries);
    const auto offer = std::string(c.key) == "ShoppingPage" ? PayGearController::GetShopRechareReward(c.key)
                                                            : PayGearController::GetRechareReward(c.key);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->goods.id, c.goods);
    const ui::BaseWindow& page = Open(c.key);
    const char* button = c.pack == kShopping ? "shoppingPayBtn"
                         : c.pack == kSweet  ? "sweetPayBtn"
                                             : "benefitLevelBuyBtn";
    EXPECT_EQ(PriceOn(page, button), fmt::format("￥{}", GameConfig::FindGoods(c.goods)->price));
  }
}

TEST_F(TierPacks, ThePagesDrawTheirOwnMarksAndTheLevelPackRisesOnlyBelowItsTop) {
  const int64_t running = test::kDefaultStart + 600;
  StartWith(1, {Entry(), Entry(Json::Object({{"hoverTime", running}})), Entry()});
  PayGearController::UpdateHoverState("SweetPackPage");
  const ui::BaseWindow& sweet = Open("SweetPackPage");
  const std::vector<engine::Node> slots = sweet.Root().Find("transform_reward").Children();
  ASSERT_GE(slots.size(), 2u);
  EXPECT_EQ(engine::Image(slots[0].Find("icon")).GetSprite(), sweet.Root().GetString("spr_gem"));
  EXPECT_FALSE(slots[0].Find("go_energy").Active());
  EXPECT_TRUE(slots[1].Find("go_energy").Active()) << "the energy reward carries the mark";
  EXPECT_EQ(ShownCounts(sweet), (std::vector<std::string>{"x300", "x50"}));
  EXPECT_EQ(PriceOn(sweet, "sweetPayBtn"), "￥6");
  EXPECT_TRUE(sweet.Root().Find("tmp_time").Active());
  UIManager::CloseIfOpen("SweetPackPage");

  // A purchase at tier 0 raises the tier and the page shows the next one when it opens again; one at the tier below
  // the top raises it to the top, and the page keeps what it showed.
  struct Case {
    int tier;
    const char* discount;
    const char* priceAfter;
    int tierAfter;
  };
  for (const Case& c : {Case{0, "50%", "￥18", 1}, Case{1, "100%", "￥18", 2}}) {
    SCOPED_TRACE(c.tier);
    StartWith(1, {Entry(), Entry(), Entry(Json::Object({{"level", c.tier}}))});
    ASSERT_TRUE(PayGearController::UpdateRechareLevelByLevel(6, "LevelPackPage"));
    const ui::BaseWindow& level = Open("LevelPackPage");
    EXPECT_EQ(level.Root().Find("tmp_discount").GetString("text"), c.discount);
    const std::vector<engine::Node> icons = level.Root().Find("transform_reward").FindAll("icon");
    EXPECT_FLOAT_EQ(icons[0].Scale().x, 1.1f) << "gems";
    EXPECT_FLOAT_EQ(icons[1].Scale().x, 1.0f) << "a piece";
    GameConfig::FindGoods(c.tier == 0 ? 8631 : 8632)->action();
    harness.Wait(4);
    EXPECT_EQ(PayGearController::GetRechareLevel("LevelPackPage"), c.tierAfter);
    UIManager::CloseIfOpen("ReceivedPage");
    harness.Wait(1);
    EXPECT_FALSE(UIManager::IsWindowOpen("LevelPackPage")) << "it closes with the reward window";
    EXPECT_EQ(PriceOn(Open("LevelPackPage"), "benefitLevelBuyBtn"), c.priceAfter);
  }
}

TEST_F(TierPacks, BuyingTheShoppingPackByTapsPaysAndOffersTheNextPackOfTheDay) {
  // Below the decoration event's level, whose notice would come first, and without the season pass, whose notice
  // would come between the offers.
  test::CalendarWithoutSeasonPass(harness);
  StartWith(6);
  harness.Server(Json::Object({{"pay", "ask"}}));
  harness.Wait(2);
  ASSERT_TRUE(UIManager::IsWindowOpen("ShoppingPage"));
  const ui::BaseWindow& page = *UIManager::FindWindow("ShoppingPage");
  EXPECT_EQ(ShownCounts(page), (std::vector<std::string>{"x60", "x50"}));
  const int gems = harness.Get("player", "/Gem").Int();

  struct Step {
    const char* price;
    int gemsGained;
    bool offeredAgain;
    std::vector<std::string> nextCounts;
  };
  const Step steps[] = {
      // Two offers a day: the first purchase brings the second, one block further, with a reward more.
      {"￥6", 60, true, {"x80", "x70", "x1"}},
      {"￥12", 60 + 80, false, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.price);
    EXPECT_EQ(PriceOn(page, "shoppingPayBtn"), step.price);
    harness.Tap("ShoppingPage/shoppingPayBtn");
    harness.Wait(2);
    harness.Tap("confirmBtn");
    harness.Wait(6);
    EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems + step.gemsGained);
    ASSERT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
    harness.Tap("ReceivedPage/closeBtn");
    harness.Wait(2);
    EXPECT_EQ(UIManager::IsWindowOpen("ShoppingPage"), step.offeredAgain);
    EXPECT_EQ(PayGearController::IsExistUpdateComponent("ShoppingPage"), step.offeredAgain);
    if (step.offeredAgain) {
      EXPECT_EQ(ShownCounts(page), step.nextCounts) << "every filled row shows";
    }
  }
  const Json shopping = Saved(kShopping);
  EXPECT_EQ(shopping["pushRecord"], Record({true, true}));
  EXPECT_EQ(shopping["todayAddLevel"].Int(), 2);
  EXPECT_EQ(shopping["lessTimes"].Int(), 0);
  EXPECT_EQ(shopping["hoverTime"].Long(), 0);
  EXPECT_TRUE(harness.Screen()["controls"].Dump().find("shoppingBtn") == std::string::npos);

  // Each order was delivered once: the next start, with its pass over paid orders, grants nothing more.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gems + 60 + 80);
  EXPECT_EQ(Saved(kShopping)["pushRecord"], Record({true, true}));
  EXPECT_FALSE(UIManager::IsWindowOpen("ShoppingPage"));
}

TEST_F(TierPacks, TheEnergyPageAndTheLevelUpStartTheirPacksOffers) {
  StartWith(4, {Entry(), Entry(), Entry()});
  // The energy page opened for a production that lacked energy: a refill closes it without an offer; closed without
  // one, the sweet offer starts and its page follows; closed again while that offer runs, no second one starts.
  PopManager::PopWindow("BuyEnergyPage", {std::string("SweetPackPage")});
  harness.Wait(1);
  harness.Tap("BuyEnergyPage/buyEnergyStartBtn");
  harness.Wait(2);
  EXPECT_FALSE(UIManager::IsWindowOpen("BuyEnergyPage"));
  EXPECT_FALSE(UIManager::IsWindowOpen("SweetPackPage"));
  EXPECT_EQ(Saved(kSweet)["lessTimes"].Int(), 2);
  for (int close = 0; close < 2; ++close) {
    SCOPED_TRACE(close);
    PopManager::PopWindow("BuyEnergyPage", {std::string("SweetPackPage")});
    harness.Wait(1);
    harness.Tap("BuyEnergyPage/closeBtn");
    harness.Wait(1);
    EXPECT_TRUE(UIManager::IsWindowOpen("SweetPackPage"));
    EXPECT_EQ(Saved(kSweet)["lessTimes"].Int(), 1);
    EXPECT_EQ(Saved(kSweet)["pushRecord"], Record({}));
    harness.Tap("SweetPackPage/closeBtn");
    harness.Wait(1);
  }

  // The level-up page's close at a trigger level offers the level pack (behind what the level itself opens); at
  // another level nothing comes.
  struct Case {
    int level;
    bool offered;
  };
  for (const Case& c : {Case{7, false}, Case{6, true}}) {
    SCOPED_TRACE(c.level);
    GameData::PlayerData().Set("Level", c.level);
    PopManager::PopWindow("UpgradePage");
    harness.Wait(2);
    harness.Tap("UpgradePage/closeBtn");
    harness.Wait(2);
    const std::vector<std::string> pending = PopManager::PendingWindows();
    const bool queued = std::find(pending.begin(), pending.end(), "LevelPackPage") != pending.end();
    EXPECT_EQ(UIManager::IsWindowOpen("LevelPackPage") || queued, c.offered);
    EXPECT_EQ(PayGearController::IsExistUpdateComponent("LevelPackPage"), c.offered);
    // What the level itself opened (the decoration event's notice at 7, and the tutorial its close starts) is put
    // away.
    for (int left = 5; left > 0 && !UIManager::OpenWindowNames().empty(); --left) {
      UIManager::FindWindow(UIManager::OpenWindowNames().back())->CloseWindow();
      harness.Wait(1);
    }
    GuidePage::StopStep();
  }
}

TEST_F(TierPacks, LeavingTheBoardDuringTheStarterOfferShowsTheShoppingPackOnce) {
  // A running shopping offer (from the start at level 5), the starter offer running, little energy.
  harness.SetClock(test::kDefaultStart);
  StartWith(5);
  harness.Stop();
  harness.SetDocument("player", "/StarterReward", test::kDefaultStart + 86400);
  harness.SetDocument("player", "/Energy", 5);
  harness.SetDocument("player", "/EnergyT", test::kDefaultStart);
  harness.SetDocument("player", "/PiggyBank/popUp", 1);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  ASSERT_FALSE(UIManager::IsWindowOpen("ShoppingPage")) << "the pause after the first start's offer still runs";
  ASSERT_TRUE(PayGearController::IsExistUpdateComponent("ShoppingPage"));
  const char* expected[] = {"ShoppingPage", "StarterRewardPage"};
  for (const char* window : expected) {
    SCOPED_TRACE(window);
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    harness.Tap("exitCookButton");
    harness.Wait(4);
    EXPECT_EQ(UIManager::OpenWindowNames(), std::vector<std::string>{window});
    harness.Tap(std::string(window) + "/closeBtn");
    harness.Wait(1);
  }
}

}  // namespace
