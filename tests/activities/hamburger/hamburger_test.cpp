// The hamburger week: the points that hamburgers cash into and purchases spend, the pieces below the round's level
// that wait, the exchange window's stages, the decorations that unlock a variant of their town spot and play its
// story, the overview of its decorations, and the end that pays energy and takes the exchange, its buttons and its
// bubble away.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "activities/activity_calls.h"
#include "activities/floor/floor_reward.h"
#include "activities/hamburger/hamburger_week.h"
#include "activities/hamburger/hamburger_widget.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/story/plot_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 2, .day = 2, .hour = 12});
// The table's stages: 3 items, then three stages of 4 whose last item is the decoration of spot 4, 5 and 6.
constexpr int kStages = 4;

std::string HamburgerNode(int step, int point, int exchange, int round = 0, const char* code = "Hamburger_3") {
  return fmt::format(R"({{"code":"{}","step":{},"point":{},"reward":{{"progress":0,"total":0,"round":{}}},
      "exchange":{}}})",
                     code, step, point, round, exchange);
}

Json Piece(int id) { return Json::Object({{"id", id}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}}); }

class HamburgerRunTest : public ::testing::Test {
 protected:
  void Begin(const std::string& node, bool board = false, const char* code = "Hamburger_3") {
    harness.SetClock(kNoon);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    harness.SetDocument("player", "/Energy", Json(500));
    harness.SetDocument("player", "/WeekActivity", Json::Parse(node));
    for (const auto& [cell, id] : pieces) harness.SetDocument("board", fmt::format("/Slot/{}", cell), Piece(id));
    run.Calendar({{.code = code, .startT = kNoon - test::kDay, .endT = kNoon + 5 * test::kDay}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
    if (board) {
      harness.Tap("enterCookBtn");
      harness.Wait(2);
    }
  }

  Json Node() const { return GameData::PlayerData()["WeekActivity"]; }
  ui::BaseWindow* Window() const { return UIManager::FindWindow("HamburgerWindow"); }
  /// Item place `column` of stage row `row` in the open exchange.
  engine::Node Place(int row, int column) const {
    const std::vector<engine::Node> rows = Window()->Root().Find("hamburgScroll").Find("content").Children();
    return rows[static_cast<size_t>(row)].FindAll("item")[static_cast<size_t>(column)];
  }
  void OpenExchange() {
    harness.Open("HamburgerWindow");
    harness.Wait(1);
  }

  std::vector<std::pair<int, int>> pieces;
  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(HamburgerRunTest, CashingFillsPointsAndBubbleSpendingTakesPointsOnly) {
  Begin(HamburgerNode(0, 10, 0));
  GameData::GetHamburgerPoint(12);
  GameData::GetHamburgerPoint(-5);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/point").Int(), 17);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/reward/progress").Int(), 12);
  // Into no other event's node.
  const Json floor = Json::Parse(R"({"code":"Floor_1","step":0,"point":0,"reward":{"progress":0,"total":0,"round":0},
      "unlock":[false,false],"receive":[0,0,0]})");
  GameData::PlayerData().Set("WeekActivity", floor.Clone());
  GameData::GetHamburgerPoint(30);
  EXPECT_FALSE(GameData::GetHamburgReward(0));
  harness.Wait(2.5);
  EXPECT_EQ(Node().Dump(), floor.Dump());
}

TEST_F(HamburgerRunTest, APieceBelowTheRoundsLevelWaitsButTheTopOneIsCashedInAnyRound) {
  // The chain has three levels; in round 3 the top one, level 2, is still below the round.
  const int top = 2;
  pieces = {{30, 6401}, {31, 6400 + top}};
  Begin(HamburgerNode(0, 0, 0, 3), true);
  ASSERT_EQ(GameConfig::Database().groupDatabase.ChainLength(64), top + 1);
  harness.Tap("cell:30");
  harness.Tap("cell:30");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("board", "/Slot/30")["id"].Int(), 6401) << "level 1 in round 3 waits";
  EXPECT_EQ(harness.Get("player", "/WeekActivity/point").Int(), 0);
  harness.Tap("cell:31");
  harness.Tap("cell:31");
  harness.Wait(3);
  const int price = GameConfig::Database().groupDatabase.GetInfo(6400 + top).price;
  EXPECT_EQ(harness.Get("player", "/WeekActivity/point").Int(), price);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/reward/progress").Int(), price);
  EXPECT_NE(harness.Get("board", "/Slot/31")["id"].Int(-1), 6400 + top);
}

TEST_F(HamburgerRunTest, TheExchangeShowsEachStageAsBoughtOpenOrLocked) {
  // Stage 2 (row 1) is current with its first item bought; its second costs 90.
  Begin(HamburgerNode(1, 89, 1));
  OpenExchange();
  const auto shown = [this](int row, int column, const char* part) { return Place(row, column).Find(part).Shown(); };
  EXPECT_TRUE(shown(0, 0, "check"));
  EXPECT_FALSE(engine::Button(Place(0, 1).Find("exchangeBtn")).Interactable()) << "earlier stages are bought out";
  EXPECT_FALSE(Place(0, 3).Active()) << "stage 1 has three items";
  EXPECT_TRUE(shown(1, 0, "check"));
  EXPECT_TRUE(shown(1, 1, "frame"));
  EXPECT_TRUE(shown(2, 0, "_lock"));
  EXPECT_FALSE(shown(2, 0, "frame"));

  // A later stage only says so.
  engine::Button(Place(2, 0).Find("exchangeBtn")).Click();
  EXPECT_FALSE(Window()->Root().Find("hamburgConfirmPage").Active());

  // One point short: the confirmation shows the item but offers no button.
  engine::Button(Place(1, 1).Find("exchangeBtn")).Click();
  harness.Wait(0.5);
  EXPECT_TRUE(Window()->Root().Find("hamburgConfirmPage").Active());
  EXPECT_EQ(Window()->Root().Find("hamburgConfirmPrice").GetString("text"), "90");
  EXPECT_FALSE(Window()->Root().Find("hamburgConfirmBtn").Active());
  harness.Tap("hamburgConfirmCloseBtn");
  harness.Wait(0.5);
  Node().Set("point", 90);
  engine::Button(Place(1, 1).Find("exchangeBtn")).Click();
  harness.Wait(0.5);
  harness.Tap("hamburgConfirmBtn");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/point").Int(), 0) << "buying takes the price from the points";
  EXPECT_EQ(harness.Get("player", "/WeekActivity/exchange").Int(), 3);
  EXPECT_TRUE(shown(1, 1, "check"));
}

TEST_F(HamburgerRunTest, BuyingOutAStageOpensTheNextRowAtOnceButNotPastTheLast) {
  Begin(HamburgerNode(0, 1000, 0b011));
  OpenExchange();
  ASSERT_TRUE(Place(1, 0).Find("_lock").Shown());
  engine::Button(Place(0, 2).Find("exchangeBtn")).Click();
  harness.Wait(0.5);
  harness.Tap("hamburgConfirmBtn");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/step").Int(), 1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/exchange").Int(), 0);
  EXPECT_FALSE(Place(1, 0).Find("_lock").Shown());
  EXPECT_TRUE(Place(1, 0).Find("frame").Shown());

  // The last stage bought out stays the last.
  Node().Set("step", kStages - 1);
  Node().Set("exchange", 0b1110);
  EXPECT_TRUE(GameData::GetHamburgReward(0));
  EXPECT_FALSE(HamburgerWeek::AdvanceStage());
  EXPECT_EQ(harness.Get("player", "/WeekActivity/step").Int(), kStages - 1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/exchange").Int(), 0b1111);
}

TEST_F(HamburgerRunTest, ADecorationUnlocksItsVariantKeepsTheEarlierOnesAndPlaysItsStory) {
  struct Case {
    const char* code;
    int variant;
  };
  // A code whose number is no variant from 1 to 31 gives the default look.
  const Case cases[] = {{"Hamburger_3", 3}, {"Hamburger_31", 31}, {"Hamburger_40", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Stage 2: its decoration, item 3, goes to spot 4 and plays story 0; spot 4 shows variant 1 already.
    harness.SetClock(kNoon);
    Begin(HamburgerNode(1, 280, 0b0111, 0, c.code), false, c.code);
    GameData::PlayerData().Set("WeekActivityRenovate", Json::Parse("[[0,1],[0,1],[0,1],[0,1],[1,3],[0,1],[0,1]]"));
    OpenExchange();
    engine::Button(Place(1, 3).Find("exchangeBtn")).Click();
    harness.Wait(0.5);
    harness.Tap("hamburgConfirmBtn");
    EXPECT_FALSE(Window() && Window()->IsOpen()) << "the exchange closes for the story";
    EXPECT_EQ(PlotManager::weekActivityRenovate(), 4);
    EXPECT_EQ(PlotManager::weekActivityPlot(), 0);
    const Json spot = harness.Get("player", "/WeekActivityRenovate/4");
    EXPECT_EQ(spot[0].Int(), c.variant);
    EXPECT_EQ(spot[1].Long(), 3 | (int64_t{1} << c.variant));
    EXPECT_EQ(harness.Get("player", "/WeekActivity/step").Int(), 2) << "the stage is bought out";
    harness.TakeWarnings();
    harness.Stop();
  }
}

// The overview shows the three decorations of the week's set in their weekly spots, and leaving it opens the
// exchange again with the spots' own looks back.
TEST_F(HamburgerRunTest, TheOverviewShowsTheSetsDecorationsAndGoesBackToTheExchange) {
  Begin(HamburgerNode(0, 10, 0));
  OpenExchange();
  harness.Tap("hamburgDetailBtn");
  harness.Wait(2);
  const engine::Node week = engine::SceneRoot().Find("weekActivityPanel");
  EXPECT_FALSE(week.Active());
  EXPECT_FALSE(UIManager::IsWindowOpen("HamburgerWindow"));
  const engine::Node preview = engine::SceneRoot().Find("PreviewPanel");
  for (const char* piece : {"4_3", "5_3", "6_3"}) EXPECT_TRUE(preview.TryFind(piece)) << piece;
  harness.Tap("eventAllPreviewReturnBtn");
  harness.Wait(1.5);
  EXPECT_TRUE(week.Active());
  EXPECT_TRUE(UIManager::IsWindowOpen("HamburgerWindow"));
  EXPECT_FALSE(engine::SceneRoot().TryFind("PreviewPanel"));
}

TEST_F(HamburgerRunTest, TheEndPaysEnergyOnceAndTakesTheExchangeAway) {
  pieces = {{40, 6401}};
  Begin(HamburgerNode(1, 12, 0), true);
  ASSERT_TRUE(ui::SideEntryShown("hamburgBtn"));
  ASSERT_TRUE(FloorRewards::Bubble(HamburgerWidget::kName, HamburgerWidget::kBubble).Shown());
  OpenExchange();
  const int energy = harness.Get("player", "/Energy").Int();
  UIManager::SetHamburgerActive(false);
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Energy").Int(), energy + 2) << "12 points: two energy";
  EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
  EXPECT_EQ(harness.Get("board", "/Slot/40")["id"].Int(-1) / 100, 0) << "no hamburger left on the board";
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(ui::SideEntryShown("hamburgBtn"));
  EXPECT_FALSE(EventBar::Widget(HamburgerWidget::kName).Active());
  EXPECT_FALSE(FloorRewards::Bubble(HamburgerWidget::kName, HamburgerWidget::kBubble).Active());
  bool notice = false;
  for (const std::string& name : PopManager::PendingWindows()) notice = notice || name == "HamburgerNoticeWindow";
  EXPECT_TRUE(notice || (UIManager::FindWindow("HamburgerNoticeWindow") &&
                         UIManager::FindWindow("HamburgerNoticeWindow")->IsOpen()));
  // A second end finds no node and pays nothing.
  UIManager::SetHamburgerActive(false);
  EXPECT_EQ(harness.Get("player", "/Energy").Int(), energy + 2);
}

}  // namespace
