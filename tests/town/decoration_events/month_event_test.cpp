// The monthly decoration event: its start, its settlement and its extension, in the running game.
#include "town/decoration_events/month_event.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/story/plot_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/window_registry.h"

namespace {

class MonthEventTest : public ::testing::Test {
 protected:
  void StartAt(int level) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    harness.SetDocument("player", "/Gem", 600);
    test::CalendarWithoutSeasonPass(harness);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    // From level 5 a start offers the shopping pack, and from 6 the board activity's window; the player closes them.
    if (level >= 5) test::CloseStartWindows(harness);
    harness.Wait(0.5);
  }
  Json Event() { return GameData::PlayerData()["Event"]; }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(MonthEventTest, TheFirstCycleStartsAtTheUnlockLevelAndNotBefore) {
  StartAt(6);
  UIManager::CheckMainDecorActivityActive();
  EXPECT_EQ(Event()["step"].Int(), 0);
  GameData::PlayerData().Set("Level", 7);
  UIManager::CheckMainDecorActivityActive();
  EXPECT_EQ(Event()["step"].Int(), 1);
  EXPECT_EQ(Event()["endT"].Long() - Event()["startT"].Long(), month_event::kCycleSeconds);
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("MonthEventNoticePage_1"));
}

TEST_F(MonthEventTest, OnlyTheEndedCycleOfTheSamePageIsSettledAndOnlyOnce) {
  StartAt(7);
  UIManager::CheckMainDecorActivityActive();
  const int64_t end = Event()["endT"].Long();
  Event().Set("point", 41);
  const int gems = GameData::PlayerData()["Gem"].Int();
  struct Case {
    int pageStep;
    int64_t now;
    int paid;
  };
  // Before the end, and the page of another cycle, pay nothing; the right page pays ceil(41 / 20) once.
  for (const Case& c : {Case{1, end - 1, -1}, Case{2, end, -1}, Case{1, end, 3}, Case{1, end + 5, -1}}) {
    EXPECT_EQ(month_event::Settle(c.pageStep, c.now), c.paid) << c.pageStep << " at " << c.now - end;
  }
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems + 3);
  EXPECT_EQ(Event()["startT"].Long(), 0);

  // A settled cycle cannot be bought more time.
  EXPECT_FALSE(month_event::BuyExtension(end + 10));
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems + 3);
  EXPECT_EQ(Event()["endT"].Long(), end);
}

TEST_F(MonthEventTest, AnExtensionCostsFiveHundredGemsAndGivesTwoDays) {
  StartAt(7);
  UIManager::CheckMainDecorActivityActive();
  const int64_t now = Event()["endT"].Long() + 60;
  EXPECT_TRUE(month_event::BuyExtension(now));
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), 100);
  EXPECT_EQ(Event()["endT"].Long(), now + month_event::kExtendSeconds);
  EXPECT_EQ(Event()["extend"].Int(), 1);
  EXPECT_EQ(month_event::GemsForPoints(0), 0);
  EXPECT_EQ(month_event::GemsForPoints(20), 1);
  EXPECT_EQ(month_event::GemsForPoints(21), 2);
}

TEST_F(MonthEventTest, TheCyclesShopIsOnSaleAndItsLimitedRowsSellOut) {
  StartAt(7);
  UIManager::CheckMainDecorActivityActive();
  const Json shop = decoration_events::MonthTable()["Shop"];
  ASSERT_GE(shop.Size(), 5);
  const GameConfig::Goods* goods = GameConfig::FindGoods(shop[4]["id"].Int());
  ASSERT_NE(goods, nullptr);
  goods->action();
  harness.Wait(2);
  EXPECT_FALSE(Event()["shop"][1].Bool());
  EXPECT_TRUE(Event()["shop"][0].Bool());
}

// A day's row paid for and then delivered by a later day's start (a kill came in between) is the earlier day's: the
// goods come, and the new day's row stays on sale.
TEST_F(MonthEventTest, TheDaysRowSellsOutOnlyForTheDayItWasAskedOn) {
  StartAt(7);
  UIManager::CheckMainDecorActivityActive();
  const GameConfig::Goods* daily = GameConfig::FindGoods(decoration_events::MonthTable()["Shop"][3]["id"].Int());
  ASSERT_NE(daily, nullptr);
  const int64_t now = TimerManager::NowT();
  struct Case {
    const char* when;
    int64_t askedAt;
    bool soldOut;
  };
  for (const Case& c : {Case{"asked today", now, true}, Case{"asked yesterday", now - 86400, false}}) {
    SCOPED_TRACE(c.when);
    Event()["shop"].Set(0, true);
    month_event::AskDailyRow(c.askedAt);
    const int energy = GameData::PlayerData()["Energy"].Int();
    daily->action();
    harness.Wait(1);
    EXPECT_EQ(Event()["shop"][0].Bool(), !c.soldOut);
    EXPECT_GT(GameData::PlayerData()["Energy"].Int(), energy);
  }
}

TEST_F(MonthEventTest, ARedeemedSlotShowsTheCyclesDecorationAndRemembersIt) {
  StartAt(7);
  UIManager::CheckMainDecorActivityActive();
  month_event::RedeemEventReward(4, true);
  month_event::RedeemEventReward(12, false);
  EXPECT_EQ(Event()["redeem"].Int(), 1 << 4);
  EXPECT_EQ(Event()["renovate"][4][0].Int(), 1);
  EXPECT_EQ(Event()["renovate"][4][1].Int(), 0b11);
  EXPECT_EQ(Event()["renovate"][12][0].Int(), 1);
}

TEST_F(MonthEventTest, ACycleEndingDuringARedeemPlotWaitsUntilThePlotHasPaid) {
  StartAt(7);
  UIManager::CheckMainDecorActivityActive();
  Event().Set("point", 450);
  decoration_events::TickState().eventInQueue = false;  // the start's own checks may have queued a page already
  PlotSources::curEventPreId() = 0;
  PlotManager::ShowStoryMask(month_event::kRedeemPlot);
  harness.Wait(1);
  // The cycle runs out while the plot plays; neither the tick nor the check may settle it under the plot.
  Event().Set("endT", TimerManager::NowT() - 1);
  Event().Set("extend", 1);
  for (int i = 0; i < 60 && PlotManager::isPlot(); ++i) {
    ASSERT_FALSE(decoration_events::TickState().eventInQueue) << "the end was queued under the plot";
    UIManager::CheckMainDecorActivityActive();
    bool tapped = false;
    for (const Json& control : harness.Screen()["controls"].Items()) {
      const std::string name = control.String();
      if (name.ends_with("continueBtn") || name.ends_with("skipBtn") || name.ends_with("renovateConfirmBtn")) {
        harness.Tap(name);
        tapped = true;
        break;
      }
    }
    harness.Wait(tapped ? 0.3 : 0.5);
  }
  ASSERT_FALSE(PlotManager::isPlot());
  EXPECT_EQ(Event()["redeem"].Int() & 1, 1);
  EXPECT_EQ(Event()["point"].Int(), 250) << "the plot paid its points once";
  harness.Wait(2);
  EXPECT_TRUE(decoration_events::TickState().eventInQueue) << "the end comes once the plot is over";
}

}  // namespace
