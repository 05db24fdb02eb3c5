// The season pass over its life, as the calendar, the clock and the player drive it: a season that opens, runs its
// days and ends while the player is away or playing; what its end pays, once; the day of grace with its final
// choice; and the late purchases, stale questions and old nodes that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/chess_board.h"
#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_rules.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/motion/routine.h"
#include "online/backend/qv_interface.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/window_registry.h"

namespace {

using test::kDay;
using test::kHour;

class SeasonLifeTest : public ::testing::Test {
 protected:
  /// The task season 2 from `start` for 28 days; the player enters at `at`.
  void Enter(int64_t at, const std::string& code = "season_2") {
    run.Calendar({{.id = 77, .code = code, .startT = start, .endT = end}});
    ASSERT_TRUE(run.EnterMain(10, at));
  }
  Json Node() const { return harness.Get("player", "/Season"); }
  /// Changes the running game's node and saves it, as play would have.
  void Change(const std::function<void(const Json& node)>& change) {
    change(GameData::PlayerData()["Season"]);
    GameData::SavePlayer();
    harness.Wait(0.1);
  }
  /// Starts again at `at` and leaves the start's windows open.
  void StartAt(int64_t at) {
    if (harness.Running()) harness.Stop();
    harness.SetClock(at);
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
  }
  /// Runs a delivered purchase's action, as the payment road does.
  void Deliver(int goods) {
    const GameConfig::Goods* found = GameConfig::FindGoods(goods);
    ASSERT_TRUE(found);
    found->action();
    harness.Wait(0.5);
  }
  /// Closes the windows that the start queued, top first, and gives every name seen on the way.
  std::string SeenWhileClosing() {
    std::string seen;
    for (int i = 0; i < 12; ++i) {
      const Json windows = harness.Screen()["windows"];
      if (windows.Empty()) break;
      seen += windows.Dump();
      const std::string top = windows[windows.Size() - 1].String();
      if (harness.Screen()["controls"].Dump().find(top + "/closeBtn") == std::string::npos) break;
      harness.Tap(top + "/closeBtn");
      harness.Wait(1);
    }
    test::CloseStartWindows(harness);
    return seen;
  }
  bool SeasonPanelShown() {
    // The offers are on the shop's second tab, built when it is first chosen.
    harness.Tap("ShopPage/shopTab#1");
    harness.Wait(0.5);
    const ui::BaseWindow* shop = UIManager::FindWindow("ShopPage");
    return shop && shop->Root().Find("seasonPanel").Active();
  }
  int Queued() const { return harness.Get("board", "/Reward").Size(); }
  bool Shown(const char* window) const { return harness.Screen()["windows"].Dump().find(window) != std::string::npos; }

  const int64_t start = engine::FromLocalTime({.year = 2028, .month = 3, .day = 6});
  const int64_t end = start + 28 * kDay;
  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(SeasonLifeTest, AStartMakesTheNodeAndTheNextDayRenewsItsTasks) {
  Enter(start + 3 * kDay + 10 * kHour);
  const Json node = Node();
  EXPECT_EQ(node["code"].String(), "season_2");
  EXPECT_EQ(node["state"].Int(), 0);
  EXPECT_EQ(node["step"].Int(), 1);
  EXPECT_EQ(node["day"].Int(), 3);
  EXPECT_EQ(node["task"].Size(), 4);
  EXPECT_TRUE(ui::SideEntryShown("seasonBtn"));
  Change([](const Json& n) {
    for (int slot = 0; slot < 4; ++slot) n["task"][slot].Set("value", 60 + slot);
  });
  StartAt(start + 4 * kDay + 10 * kHour);
  // The day's tasks show anew; the merges carry over.
  EXPECT_NE(SeenWhileClosing().find("SeasonCompletePage_2"), std::string::npos);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Node()["task"][slot]["value"].Int(), 0) << slot;
  EXPECT_EQ(Node()["task"][3]["value"].Int(), 63);
  EXPECT_EQ(Node()["day"].Int(), 4);
}

TEST_F(SeasonLifeTest, ACalendarAfterMidnightKeepsTheDayOfANodeMadeInTheRun) {
  // The new save's node is no season's, so this run makes the node, on day 3, just before midnight.
  Enter(start + 4 * kDay - 10 * 60);
  ASSERT_EQ(Node()["day"].Int(), 3);
  Change([](const Json& n) { n["task"][0].Set("value", 150); });
  // A level-up after midnight asks for the calendar again; no daily renewal has run, so the tasks are still day 3's.
  run.RunUntil(start + 4 * kDay + 10 * 60);
  engine::Start(TimerManager::Scope(), QVInterface::GetEventList());
  harness.Wait(1);
  EXPECT_EQ(Node()["day"].Int(), 3);
  EXPECT_EQ(Node()["task"][0]["value"].Int(), 150);
}

TEST_F(SeasonLifeTest, AnEndWhileAwaySettlesOnceAndOpensTheDayOfGrace) {
  Enter(start + kHour);
  Change([](const Json& n) {
    n.Set("step", 3);
    n["unlock"].Set(0, true);
    SeasonRules::SetClaimed(n, 0, 0);
  });
  // A marked piece on the board; its mark ends with the season.
  int marked = -1;
  const Json slots = GameData::ChessBoard()["Slot"];
  for (int cell = 0; cell < slots.Size() && marked < 0; ++cell) {
    if (slots[cell].Has("id")) marked = cell;
  }
  ASSERT_GE(marked, 0);
  slots[marked].Set("pt", true);
  GameData::SaveBoard();
  const int before = Queued();
  ASSERT_TRUE(run.ComeBackAt(end + kHour));
  EXPECT_FALSE(harness.Get("board", "/Slot/" + std::to_string(marked) + "/pt").Bool());
  const Json node = Node();
  EXPECT_EQ(node["state"].Int(), 1);
  // Free steps 1 and 2, bought line steps 0 to 2, all marked; the luxury line is not the player's.
  for (int step = 0; step < 3; ++step) {
    EXPECT_TRUE(SeasonRules::Claimed(node, step, 0));
    EXPECT_TRUE(SeasonRules::Claimed(node, step, 1));
    EXPECT_FALSE(SeasonRules::Claimed(node, step, 2));
  }
  const int afterEnd = Queued();
  EXPECT_GT(afterEnd, before);
  EXPECT_TRUE(ui::SideEntryShown("seasonBtn"));
  EXPECT_FALSE(ui::SideEntryBoardCopy("seasonBtn").Active()) << "the day of grace is the main screen's only";
  ASSERT_TRUE(run.ComeBackAt(end + 2 * kHour));
  EXPECT_EQ(Queued(), afterEnd);
  // After the day of grace the button goes.
  ASSERT_TRUE(run.ComeBackAt(end + kDay + kHour));
  EXPECT_FALSE(ui::SideEntryShown("seasonBtn"));
}

TEST_F(SeasonLifeTest, TheEndOffersTheFinalChoiceWhichPaysOnlyWhatTheLuxuryLineStillOwes) {
  Enter(start + kHour);
  Change([](const Json& n) {
    n.Set("step", 3);
    SeasonRules::SetClaimed(n, 1, 2);
  });
  StartAt(end + kHour);
  const std::string seen = SeenWhileClosing();
  EXPECT_NE(seen.find("SeasonNoticePage_2"), std::string::npos);
  EXPECT_NE(seen.find("SeasonFinalChoicePage"), std::string::npos);
  const test::SaveMark before = run.Mark();
  Deliver(GoodsId::kSeasonFinalChoice);
  // Steps 0 and 2 of the luxury line: 2300 x1 of step 0 only, as step 1 was claimed in the season.
  EXPECT_EQ(run.Gained(before, 2300), 1);
  const Json node = Node();
  EXPECT_TRUE(node["unlock"][1].Bool());
  for (int step = 0; step < 3; ++step) EXPECT_TRUE(SeasonRules::Claimed(node, step, 2)) << step;
  EXPECT_FALSE(ui::SideEntryShown("seasonBtn"));
  // A second delivery pays nothing, and the next start offers nothing.
  const test::SaveMark paid = run.Mark();
  Deliver(GoodsId::kSeasonFinalChoice);
  EXPECT_EQ(run.Gained(paid, 2300), 0);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), paid.player["Gem"].Int());
  StartAt(end + 3 * kHour);
  EXPECT_EQ(SeenWhileClosing().find("SeasonFinalChoicePage"), std::string::npos);
  EXPECT_FALSE(ui::SideEntryShown("seasonBtn"));
}

TEST_F(SeasonLifeTest, AnOwnedLuxuryLineLeavesNoDayOfGraceToSell) {
  Enter(start + kHour);
  Change([](const Json& n) { n["unlock"].Set(1, true); });
  StartAt(end + kHour);
  EXPECT_EQ(SeenWhileClosing().find("SeasonFinalChoicePage"), std::string::npos);
  EXPECT_FALSE(ui::SideEntryShown("seasonBtn"));
}

TEST_F(SeasonLifeTest, AnEndWhilePlayingClosesThePageAndSettlesOnce) {
  Enter(end - 40);
  harness.Tap("seasonBtn");
  harness.Wait(1);
  ASSERT_TRUE(Shown("SeasonPage_2"));
  const int before = Queued();
  run.RunUntil(end + 5);
  EXPECT_FALSE(Shown("SeasonPage_2"));
  EXPECT_EQ(Node()["state"].Int(), 1);
  EXPECT_TRUE(SeasonRules::Claimed(Node(), 0, 0));
  const int after = Queued();
  // The free line's first step was paid to the board's storage (or as coins) once.
  EXPECT_GE(after, before);
  ASSERT_TRUE(run.ComeBackAt(end + 60));
  EXPECT_EQ(Queued(), after);
  EXPECT_EQ(Node()["state"].Int(), 1);
}

TEST_F(SeasonLifeTest, ALineDeliveredAfterTheSettlementPaysItsReachedStepsOnce) {
  Enter(start + kHour);
  Change([](const Json& n) { n.Set("step", 3); });
  ASSERT_TRUE(run.ComeBackAt(end + kHour));
  ASSERT_EQ(Node()["state"].Int(), 1);
  const test::SaveMark before = run.Mark();
  GameData::AddReward(Json::Parse(R"([{"id": 3607, "count": 1}])"), "", GameData::kGrantSource);
  harness.Wait(0.5);
  // The bought line of steps 0 to 2: 10 gems, a coin chest, 20 energy.
  EXPECT_EQ(run.Gained(before, 3601), 10);
  EXPECT_EQ(run.Gained(before, 2700), 1);
  for (int step = 0; step < 3; ++step) EXPECT_TRUE(SeasonRules::Claimed(Node(), step, 1)) << step;
  const test::SaveMark paid = run.Mark();
  GameData::AddReward(Json::Parse(R"([{"id": 3607, "count": 1}])"), "", GameData::kGrantSource);
  harness.Wait(0.5);
  EXPECT_EQ(run.Gained(paid, 3601), 0);
  EXPECT_EQ(run.Gained(paid, 2700), 0);
}

TEST_F(SeasonLifeTest, ASettledOrForeignNodeTakesNoPointsNoCountsAndShowsNoDot) {
  Enter(start + kHour);
  struct Case {
    const char* name;
    int state;
    const char* code;
  };
  const Case cases[] = {{"settled", 1, "season_2"}, {"an older season's", 0, "season_0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Change([&c](const Json& n) {
      n.Set("state", c.state);
      n.Set("code", c.code);
      n.Set("point", 0);
      for (int slot = 0; slot < 4; ++slot) n["task"][slot].Set("value", 0);
    });
    GameData::GetSeasonPoint(500, true);
    ChessBoard::CoinTaskCompleted(400);
    ChessBoard::GemTaskCompleted(60);
    UIManager::CheckSeasonRedPoint();
    const Json node = GameData::PlayerData()["Season"];
    EXPECT_EQ(node["point"].Int(), 0);
    EXPECT_EQ(node["step"].Int(), 1);
    EXPECT_EQ(node["task"][0]["value"].Int(), 0);
    EXPECT_EQ(node["task"][1]["value"].Int(), 0);
    EXPECT_FALSE(ui::SideEntryButton("seasonBtn").Find("redPoint").Active());
  }
  // The running node counts, and its dot shows.
  Change([](const Json& n) {
    n.Set("state", 0);
    n.Set("code", "season_2");
  });
  GameData::GetSeasonPoint(50, false);
  UIManager::CheckSeasonRedPoint();
  EXPECT_EQ(GameData::PlayerData()["Season"]["step"].Int(), 2);
  EXPECT_TRUE(ui::SideEntryButton("seasonBtn").Find("redPoint").Active());
}

TEST_F(SeasonLifeTest, AStepQuestionThatOutlivesTheSeasonTakesNoGems) {
  Enter(start + kHour);
  Change([](const Json& n) { (void)n; });
  GameData::PlayerData().Set("Gem", 500);
  GameData::SavePlayer();
  harness.Tap("seasonBtn");
  harness.Wait(1);
  harness.Tap("passportUpgradeBtn");
  harness.Wait(1);
  ASSERT_TRUE(Shown("ConfirmPage"));
  // The season ends (settled elsewhere) while the question is open.
  Change([](const Json& n) { n.Set("state", 1); });
  harness.Tap("confirmBtn");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), 500);
  EXPECT_EQ(Node()["step"].Int(), 1);
}

TEST_F(SeasonLifeTest, TheStepForGemsClimbsOneStepWithoutScore) {
  Enter(start + kHour);
  GameData::PlayerData().Set("Gem", 500);
  Change([](const Json& n) { n.Set("point", 20); });
  harness.Tap("seasonBtn");
  harness.Wait(1);
  harness.Tap("passportUpgradeBtn");
  harness.Wait(1);
  harness.Tap("confirmBtn");
  harness.Wait(3);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), 300);
  EXPECT_EQ(Node()["step"].Int(), 2);
  EXPECT_EQ(Node()["point"].Int(), 0);
}

TEST_F(SeasonLifeTest, AnAnnouncedSeasonLeavesTheRunningOneAndItsNodeAlone) {
  Enter(start + kHour);
  const Json before = Node();
  // The next season is announced (its notice time has come) and listed before the running one.
  run.Calendar({{.id = 78, .code = "season_3", .startT = end, .endT = end + 28 * kDay, .noticeT = start},
                {.id = 77, .code = "season_2", .startT = start, .endT = end}});
  const features::CalendarRule* rule = features::MatchCalendar("season_3");
  ASSERT_TRUE(rule && rule->inWindow);
  rule->inWindow({.id = 77, .code = "season_2", .startT = start, .endT = end}, start + kHour);
  rule->inWindow({.id = 78, .code = "season_3", .noticeT = start, .startT = end, .endT = end + 28 * kDay},
                 start + kHour);
  EXPECT_EQ(GameConfig::Season().code, 2);
  EXPECT_EQ(Node()["endT"].Long(), before["endT"].Long());
  // A second answer after midnight keeps the run's day.
  rule->inWindow({.id = 77, .code = "season_2", .startT = start, .endT = end}, start + kDay + kHour);
  EXPECT_EQ(Node()["day"].Int(), before["day"].Int());
}

TEST_F(SeasonLifeTest, TheShopSellsTheLineOnlyWhileTheSeasonRuns) {
  Enter(start + kHour);
  harness.Open("ShopPage");
  harness.Wait(1);
  EXPECT_TRUE(SeasonPanelShown());
  // In the day of grace the button stays for the final choice, but the first line is no longer sold.
  StartAt(end + kHour);
  test::CloseStartWindows(harness);
  ASSERT_TRUE(ui::SideEntryShown("seasonBtn"));
  harness.Open("ShopPage");
  harness.Wait(1);
  EXPECT_FALSE(SeasonPanelShown());
}

}  // namespace
