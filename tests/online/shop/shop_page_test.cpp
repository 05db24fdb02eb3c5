// The shop window as a player meets it: its side tutorial, and the offers that show only while they mean something.
#include <gtest/gtest.h>

#include <set>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "online/online_fixture.h"
#include "online/shop/pack_goods.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// Plays the shop through a running game: each test starts from a new save at level 10 with the
// start windows closed, then opens the shop by its button or straight through UIManager. Tests
// change the save or the calendar first and then open the shop, so that the page is built from the
// new state. Results are read from the window's nodes, from the saved documents, or from both. The
// waits between steps give windows time to open, close and react to taps.
class ShopWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    online_test::CloseStartWindows(harness);
  }

  // Gives false both for a hidden control and for a shop that is not found, so a false result
  // alone does not prove that the page was open.
  bool Shown(const char* control) {
    const ui::BaseWindow* shop = UIManager::FindWindow("ShopPage");
    return shop && shop->Root().Find(control).Active();
  }

  // The stand-in's own calendar, whose season pass the shop's season panel sells.
  test::Harness harness{test::Harness::Options{.rollingCalendar = true}};
};

TEST_F(ShopWindow, TheTutorialLeadsFromTheShopButtonToTheFreeDailyPiece) {
  // Counted beforehand, because the check at the end is for one reward more than the queue already
  // held.
  const int queued = harness.Get("board", "/Reward").Size();
  GuidePage::CheckShopGuide(0);
  ASSERT_TRUE(GuidePage::sideGuiding());
  harness.Tap("shopBtn");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("ShopPage"));
  EXPECT_TRUE(GuidePage::sideGuiding()) << "the shop's step points at the daily piece";
  // Under the tutorial's mask the lifted buy button of the third daily piece is the only one to tap.
  const Json controls = harness.Screen()["controls"];
  // Stops the test here on a mismatch, since the next line reads the first element.
  ASSERT_EQ(controls.Size(), 1);
  EXPECT_EQ(controls[0].String(), "MainScene/ShopPage/buyBtn");
  // The number after # counts from 0, so #2 is the third button, matching entry 2 of /Shop/0
  // checked below.
  harness.Tap("ShopPage/buyBtn#2");
  harness.Wait(1);
  EXPECT_FALSE(GuidePage::sideGuiding());
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_EQ(harness.Get("board", "/Shop/0/2/count").Int(), 0);
  EXPECT_EQ(harness.Get("board", "/Reward").Size(), queued + 1) << "the piece went to the reward queue";
}

TEST_F(ShopWindow, AShopOpenedOutsideTheTutorialStartsNoStep) {
  harness.Tap("shopBtn");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("ShopPage"));
  EXPECT_FALSE(GuidePage::isGuiding());
}

TEST_F(ShopWindow, TheMonthlyCardsDaysShowOnlyWhileTheCardRuns) {
  struct Case {
    // In seconds; 0 is stored as an end of 0, not as an end at the present moment.
    int64_t endFromNow;
    bool shown;
  };
  for (const Case& c : {Case{0, false}, Case{36 * 3600, true}}) {
    SCOPED_TRACE(c.endFromNow);
    const int64_t now = TimerManager::NowT();
    GameData::PlayerData().Set(
        "Weekly",
        Json::Object({{"start", now - 86400}, {"end", c.endFromNow ? now + c.endFromNow : 0}, {"receive", 0}}));
    UIManager::OpenWindow("ShopPage", ui::WindowArgs{1});
    harness.Wait(1);
    harness.Tap("ShopPage/shopTab#1");
    harness.Wait(1);
    EXPECT_EQ(Shown("monthCardTime"), c.shown);
    if (c.shown) {
      const ui::BaseWindow* shop = UIManager::FindWindow("ShopPage");
      // 36 hours are a day and a half, and the label reads 2 days left: the half day is not cut
      // off.
      EXPECT_EQ(shop->Root().Find("monthCardCountDown").GetString("text"), "剩余2天");
    }
    UIManager::CloseIfOpen("ShopPage");
    harness.Wait(1);
  }
}

TEST_F(ShopWindow, TheSeasonEntryWaitsForARunningSeasonAndTheDailyPacksForTheirLevel) {
  // A season pass runs from yesterday: its first line is sold until it is bought.
  const int64_t now = TimerManager::NowT();
  test::FeatureRun run{harness};
  // The season covers now - 1 day to now + 20 days, so the return at now + 60 seconds falls well
  // inside it.
  run.Calendar({{.id = 5, .code = "season_2", .startT = now - 86400, .endT = now + 20 * 86400}});
  ASSERT_TRUE(run.ComeBackAt(now + 60));
  UIManager::OpenWindow("ShopPage", ui::WindowArgs{1});
  harness.Wait(1);
  harness.Tap("ShopPage/shopTab#1");
  harness.Wait(0.5);
  EXPECT_TRUE(Shown("seasonPanel")) << "a season pass runs";
  EXPECT_TRUE(Shown("specialPanel"));
  UIManager::CloseIfOpen("ShopPage");
  harness.Wait(1);
  // Marks the first line as bought directly in the save, without a payment, while the shop is
  // closed.
  GameData::PlayerData()["Season"]["unlock"].Set(0, true);
  UIManager::OpenWindow("ShopPage", ui::WindowArgs{1});
  harness.Wait(1);
  harness.Tap("ShopPage/shopTab#1");
  harness.Wait(0.5);
  EXPECT_FALSE(Shown("seasonPanel")) << "the line is bought";
  UIManager::CloseIfOpen("ShopPage");
  harness.Wait(1);
  GameData::PlayerData().Set("Level", 3);
  UIManager::OpenWindow("ShopPage", ui::WindowArgs{1});
  harness.Wait(1);
  harness.Tap("ShopPage/shopTab#1");
  harness.Wait(0.5);
  EXPECT_FALSE(Shown("specialPanel")) << "the daily packs come at level 4";
}

TEST_F(ShopWindow, TheHotSaleDrawsDistinctPiecesBelowTheHighestUnlockedLevels) {
  const Json before = GameData::ChessBoard()["Shop"][1].Clone();
  Json unlock = Json::Array();
  // Every chain's highest level is 0, and no level lies below 0.
  for (int chain = 0; chain < 18; ++chain) unlock.Push(Json::Array({0}));
  GameData::PlayerData().Set("Unlock", unlock);
  GameData::RefreshHotSale();
  EXPECT_EQ(GameData::ChessBoard()["Shop"][1], before) << "only level 0 unlocked: no candidates, nothing rewritten";

  // Chain 1 is unlocked to level 6 and chain 4 to level 3; chain 3 is no goods chain.
  GameData::PlayerData()["Unlock"].Set(1, Json::Array({6}));
  GameData::PlayerData()["Unlock"].Set(4, Json::Array({3}));
  GameData::PlayerData()["Unlock"].Set(3, Json::Array({9}));
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  std::set<int> candidates;
  // The bounds repeat the levels set above and are exclusive: chain 1 gives ids 100 to 105, chain
  // 4 gives 400 to 402. Chain 3 is left out although its level is 9, so a drawn 3xx id fails the
  // test.
  for (const auto& [chain, below] : {std::pair{1, 6}, std::pair{4, 3}}) {
    for (int level = 0; level < below; ++level) {
      // An id is chain * 100 + level, so level 2 of chain 4 is 402. Only pieces in the catalogue
      // with a gem price of at least 4 count.
      if (catalogue.Has(chain * 100 + level) && catalogue.GetInfo(chain * 100 + level).gem >= 4) {
        candidates.insert(chain * 100 + level);
      }
    }
  }
  // Three distinct pieces cannot be drawn from fewer than three candidates.
  ASSERT_GE(candidates.size(), 3u) << "the catalogue prices these pieces";
  for (int draw = 0; draw < 5; ++draw) {
    GameData::RefreshHotSale();
    std::set<int> drawn;
    for (const Json& entry : harness.Get("board", "/Shop/1").Items()) {
      EXPECT_TRUE(candidates.contains(entry["id"].Int())) << entry.Dump();
      EXPECT_EQ(entry["count"].Int(), 5);
      drawn.insert(entry["id"].Int());
    }
    // The set merges repeats: 102, 102 and 401 would leave a size of 2.
    EXPECT_EQ(drawn.size(), 3u) << "no piece twice in one draw";
  }
}

TEST_F(ShopWindow, TheDailySalesPricesAndItsLastPieceClearTheDots) {
  // Set before the shop opens, so that the price labels are filled with videos off.
  GameConfig::Get().isVideo = false;
  harness.Tap("shopBtn");
  harness.Wait(1);
  const ui::BaseWindow* shop = UIManager::FindWindow("ShopPage");
  const std::vector<engine::Node> prices = shop->Root().FindAll("price");
  ASSERT_GE(prices.size(), 3u);
  EXPECT_EQ(prices[0].GetString("text"), "免费") << "a piece for a video is free while videos are off";
  GameConfig::Get().isVideo = true;
  // Both dots must be lit first, or their absence after the purchase would prove nothing.
  EXPECT_TRUE(shop->Root().FindAll("shopTab")[0].Find("redPoint").Active());
  EXPECT_TRUE(ui::Scene().shopBtn.Find("redPoint").Active());
  harness.Tap("ShopPage/buyBtn#2");
  harness.Wait(1);
  // Only the reward window is closed; the shop stays open because its pointer is used again below.
  UIManager::CloseIfOpen("ReceivedPage");
  harness.Wait(1);
  EXPECT_FALSE(shop->Root().FindAll("shopTab")[0].Find("redPoint").Active()) << "the last 4800 is taken";
  EXPECT_FALSE(ui::Scene().shopBtn.Find("redPoint").Active());
}

}  // namespace
