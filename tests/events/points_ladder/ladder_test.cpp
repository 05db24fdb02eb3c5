// The points ladder on the whole game: its points by source, the steps it passes and pays, its end at midnight, and
// a last step that a kill or a flower still in flight must not pay twice or read past.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "board/orders/order.h"
#include "board/orders/order_controller.h"
#include "core/clock/timer_manager.h"
#include "core/currency/currency.h"
#include "core/currency/currency_hooks.h"
#include "core/pool/object_pool.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "events/framework/event_bar.h"
#include "events/points_ladder/butterfly_controller.h"
#include "events/points_ladder/butterfly_cook_slider.h"
#include "events/points_ladder/butterfly_page.h"
#include "events/points_ladder/butterfly_save.h"
#include "events/test_event.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

// The shipped ladder: 15 steps, the first costs 20 (10 energy), the second 30 (100 coins), the third 40; the last
// costs 400 and pays 50 gems with a card pack.
constexpr int kSteps = 15;
constexpr int kLastCost = 400;
constexpr int kLastGems = 50;

// The window opens at a Tuesday's local midnight and runs four days.
const int64_t kStart = engine::LocalMidnight(1799114400);
const int64_t kEnd = kStart + 4 * test::kDay;

Json SaveAt(int step, int point, int state, int64_t refreshT) {
  return Json::Object(
      {{"className", "ButterFlySaveData"}, {"step", step}, {"point", point}, {"state", state}, {"refreshT", refreshT}});
}

bool WidgetShown(const char* name) {
  const events::BaseCookAtivitySlider* widget = events::EventBar::FindWidget(name);
  return widget && widget->Shown();
}

class Ladder : public testing::Test {
 protected:
  /// A player of level 8 on the board at `at`, the ladder (and the tests' own event, when asked) in the calendar.
  void Enter(int64_t at, std::optional<Json> save = std::nullopt, bool withOther = false,
             const std::function<void()>& prepare = {}) {
    std::vector<test::CalendarWindow> windows{
        {.id = 63001, .code = "SubjectActivity_5", .startT = kStart, .endT = kEnd}};
    if (withOther) windows.push_back({.id = 7, .code = events_test::kTestEventCode, .startT = kStart, .endT = kEnd});
    run.Calendar(windows);
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    // The monthly decoration event's opening tutorial would hold the town.
    harness.SetDocument("player", "/Event/step", 2);
    if (save) harness.SetDocument("player", "/ButterFlySaveData", *save);
    if (prepare) prepare();
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    CloseWindows();
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    CloseWindows();
  }
  void CloseWindows() {
    for (int i = 0; i < 6 && !harness.Screen()["windows"].Empty(); ++i) {
      const Json windows = harness.Screen()["windows"];
      harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
      harness.Wait(1);
    }
  }
  Json Saved() const { return harness.Get("player", "/ButterFlySaveData"); }
  int64_t Balance(const char* pointer) const { return harness.Get("player", pointer).Long(); }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(Ladder, EachSourceScoresByItsOwnRule) {
  Enter(kStart + 10 * test::kHour);
  ASSERT_TRUE(ButterFlyController::CheckActiviyOpen());
  ASSERT_TRUE(WidgetShown(ButterFlyCookSlider::kName));
  // Chain 10 scores from 1001, chain 1 from 103; chain 3 has no row.
  const struct {
    int piece;
    int points;
  } merges[] = {{1001, 1}, {1003, 3}, {1012, 5}, {103, 1}, {105, 3}, {102, 0}, {305, 0}};
  for (const auto& merge : merges)
    EXPECT_EQ(ButterFlyController::MergePoints(merge.piece), merge.points) << merge.piece;

  // Gems count for a bubble, a piece of the detail list and shop goods; not for a speed-up or energy.
  GameData::ChangeGem(100);
  for (const int source : {4, 0, -1}) GameData::ChangeGem(-3, {}, false, {}, source);
  EXPECT_EQ(Saved()["point"].Int(), 0);
  GameData::ChangeGem(-3, {}, false, {}, CurrencyHooks::kGemSourceShop);
  EXPECT_EQ(Saved()["point"].Int(), 3) << "shop goods score at once, without a flower";

  // A served order's points are saved in the frame that serves it, so that a kill while their flower flies to the
  // widget loses none; the flower only shows them.
  ButterFlyController::AchieveOrder(4, {375, 300});
  EXPECT_EQ(Saved()["point"].Int(), 7);
  harness.Wait(3);
  EXPECT_EQ(Saved()["point"].Int(), 7);
}

TEST_F(Ladder, TheCardsShowWhatAServePaysOnlyWhileTheLadderIsOpen) {
  // Each bar card's badge: its price's share while the ladder is open, nothing before it opens.
  const auto badges = [] {
    std::vector<std::pair<bool, std::string>> shown;
    for (int slot = 0; slot <= OrderController::kLastNormalSlot; ++slot) {
      const Order* card = OrderController::CardOf(slot);
      if (!card) continue;
      const engine::Node badge = card->Root().Find("ladderBadge");
      shown.emplace_back(badge.Parent().Active(), badge.Parent().Active() ? badge.GetString("text") : "");
    }
    return shown;
  };
  Enter(kStart - test::kHour);
  ASSERT_FALSE(ButterFlyController::CheckActiviyOpen());
  ASSERT_FALSE(badges().empty());
  for (const auto& [active, text] : badges()) EXPECT_FALSE(active);

  harness.Stop();
  Enter(kStart + 10 * test::kHour);
  ASSERT_TRUE(ButterFlyController::CheckActiviyOpen());
  int slot = 0;
  for (const auto& [active, text] : badges()) {
    while (!OrderController::CardOf(slot)) ++slot;
    const int points = OrderController::CardOf(slot++)->price * 4 / 5;
    EXPECT_EQ(active, points > 0);
    if (points > 0) {
      EXPECT_EQ(text, "x" + std::to_string(points));
    }
  }
}

TEST_F(Ladder, ARealMergeClimbsAndAGainOverSeveralStepsPaysThemTogether) {
  // Two pieces of the first scoring level of chain 10 side by side: the merge makes 1002, worth 2.
  Enter(kStart + 10 * test::kHour, std::nullopt, false, [this] {
    for (const char* cell : {"/Slot/40", "/Slot/41"}) {
      harness.SetDocument("board", cell, Json::Object({{"id", 1001}, {"mask", 0}}));
    }
  });
  harness.Drag("cell:40", "cell:41");
  harness.Wait(3);
  EXPECT_EQ(Saved()["point"].Int(), 2);

  // 18 + 30 + 40 + 5 more pass steps 1 to 3 and pay energy, coins and a card pack in one grant.
  const test::SaveMark before = run.Mark();
  ButterFlyController::UseGem(18 + 30 + 40 + 5, true, {375, 900});
  harness.Wait(4);
  EXPECT_EQ(Saved()["step"].Int(), 3);
  EXPECT_EQ(Saved()["point"].Int(), 5);
  EXPECT_EQ(Balance("/Coin") - before.player["Coin"].Long(), 100);
  EXPECT_EQ(harness.Screen()["windows"].Size(), 1u) << "one received-rewards window for the three steps";
}

TEST_F(Ladder, AKillRightAfterTheLastStepPaysItOnce) {
  const int64_t at = kStart + 10 * test::kHour;
  Enter(at, SaveAt(kSteps - 1, 0, 0, kStart + test::kDay));
  const int64_t gems = Balance("/Gem");
  ButterFlyController::UseGem(kLastCost + 7, false, {});
  EXPECT_EQ(Saved()["step"].Int(), kSteps);
  EXPECT_EQ(Saved()["point"].Int(), 7) << "the surplus stays";
  EXPECT_EQ(Balance("/Gem"), gems + kLastGems);
  // Killed once that frame is stored, before the widget's bar has filled: the save still says 0.
  harness.Frames(1);
  ASSERT_EQ(Saved()["state"].Int(), 0);
  harness.Stop();

  ASSERT_TRUE(run.ComeBackAt(at + 60));
  EXPECT_EQ(Saved()["state"].Int(), 1) << "a ladder at its top ends for the day at the load";
  EXPECT_EQ(Balance("/Gem"), gems + kLastGems);
  EXPECT_FALSE(ButterFlyController::CheckActiviyOpen());
  EXPECT_FALSE(WidgetShown(ButterFlyCookSlider::kName));
  harness.Tap("enterCookBtn");
  harness.Wait(3);
  EXPECT_TRUE(harness.TakeErrors().empty());
}

TEST_F(Ladder, AFlowerThatLandsAfterTheTopIsIgnored) {
  Enter(kStart + 10 * test::kHour, SaveAt(kSteps - 1, 0, 0, kStart + test::kDay));
  const int64_t gems = Balance("/Gem");
  ButterFlyController::AchieveOrder(kLastCost, {375, 300});
  ButterFlyController::AchieveOrder(30, {375, 300});
  ButterFlyController::MergeChess(1005, {200, 800});
  harness.Wait(5);
  EXPECT_EQ(Saved()["step"].Int(), kSteps);
  EXPECT_EQ(Saved()["point"].Int(), 0) << "only the first flower climbed";
  EXPECT_EQ(Saved()["state"].Int(), 1) << "the day's ladder ended once the bar had filled";
  EXPECT_EQ(Balance("/Gem"), gems + kLastGems);
  EXPECT_FALSE(WidgetShown(ButterFlyCookSlider::kName));
  EXPECT_TRUE(harness.TakeErrors().empty());
}

TEST_F(Ladder, TheFlowerFliesFromTheLaddersOwnLayoutAndReturnsToItsPool) {
  Enter(kStart + 10 * test::kHour, SaveAt(0, 0, 0, kStart + test::kDay));
  ASSERT_TRUE(WidgetShown(ButterFlyCookSlider::kName));
  ButterFlyController::AchieveOrder(30, {375, 300});
  harness.Wait(5);
  EXPECT_EQ(ObjectPool::WaitingCount("collectButterFlyPoint"), 1);
  EXPECT_TRUE(harness.TakeErrors().empty());
}

TEST_F(Ladder, MidnightEndsTheDaysLadderAndTheNextStartBeginsANewOne) {
  const int64_t midnight = kStart + test::kDay;
  Enter(midnight - 120, SaveAt(4, 10, 0, midnight), true);
  ASSERT_TRUE(WidgetShown(ButterFlyCookSlider::kName));
  ASSERT_TRUE(WidgetShown(events_test::kTestWidget));
  harness.Tap("btn_activty");
  harness.Wait(1);
  ASSERT_NE(UIManager::FindWindow("ButterFlyPage"), nullptr);

  // Played on past midnight: the widget hides, the page closes and goes; the other event's widget stays.
  run.RunUntil(midnight + 5);
  EXPECT_EQ(Saved()["state"].Int(), 1);
  EXPECT_FALSE(WidgetShown(ButterFlyCookSlider::kName));
  EXPECT_EQ(UIManager::FindWindow("ButterFlyPage"), nullptr);
  EXPECT_TRUE(WidgetShown(events_test::kTestWidget));
  EXPECT_FALSE(ButterFlyController::CheckActiviyOpen());

  // The first start of the new day climbs from the first step again.
  ASSERT_TRUE(run.ComeBackAt(midnight + test::kHour));
  EXPECT_EQ(Saved()["step"].Int(), 0);
  EXPECT_EQ(Saved()["state"].Int(), 0);
  EXPECT_EQ(Saved()["refreshT"].Long(), midnight + test::kDay);
  EXPECT_TRUE(ButterFlyController::CheckActiviyOpen());
}

TEST_F(Ladder, ASaveThatEndsExactlyNowStaysUntilTheFirstTick) {
  const int64_t midnight = kStart + test::kDay;
  Enter(midnight, SaveAt(2, 5, 0, midnight));
  EXPECT_EQ(Saved()["step"].Int(), 2) << "a save ending this very second is kept";
  EXPECT_EQ(Saved()["state"].Int(), 1) << "and the first tick ends its day";
}

TEST_F(Ladder, ThePagesLowerRowsComeAfterItsFirstFrameOnALadderAsLongAsAllOfThem) {
  Enter(kStart + test::kHour, SaveAt(12, 5, 0, kStart + test::kDay));
  harness.Tap("btn_activty");
  for (int frame = 0; frame < 120 && !UIManager::IsWindowOpen("ButterFlyPage"); ++frame) harness.Frames(1);
  const ui::BaseWindow* page = UIManager::FindWindow("ButterFlyPage");
  ASSERT_NE(page, nullptr);
  const engine::Node column = page->Root().Find("transform_scrollContent");
  EXPECT_LT(column.Children().size(), static_cast<size_t>(kSteps)) << "the rows below the view wait";
  const float length = column.Size().y;
  harness.Wait(1);
  const std::vector<engine::Node> rows = column.Children();
  ASSERT_EQ(rows.size(), static_cast<size_t>(kSteps));
  column.ForceLayout();
  EXPECT_EQ(column.Size().y, length) << "the rail and the scrolling were set for every row";
  // A row built late shows the save as it stands: the twelfth step is passed, the thirteenth not yet.
  EXPECT_TRUE(rows[11].Find("go_check").Active());
  EXPECT_FALSE(rows[12].Find("go_check").Active());
  EXPECT_EQ(rows[14].Find("tmp_level").GetString("text"), "15");
}

TEST(LadderPage, TheLadderFillsFromTheFirstStepsRowToTheLast) {
  // 11 steps: the fill is empty on the first two rows and grows by a tenth a step.
  const struct {
    int step, point, cost;
    float fill;
  } cases[] = {{0, 15, 20, 0.f}, {1, 0, 20, 0.f}, {6, 50, 100, 0.55f}, {10, 100, 100, 1.f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ButterFlyPage::LevelFill(c.step, c.point, c.cost, 11), c.fill, 1e-5) << c.step;
  }
}

}  // namespace
