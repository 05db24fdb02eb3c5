// The bubble activity paid on its window, one row an opening; the one-day task's steps paid by coins earned, its
// tips one after another, and its last step's card pack.
#include <gtest/gtest.h>

#include "activities/activity_calls.h"
#include "activities/board_activity/activity_slot.h"
#include "activities/board_activity_fixture.h"
#include "activities/one_day_task/one_day_item.h"
#include "activities/one_day_task/one_day_widget.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

namespace {

using test::BoardActivityTest;

TEST_F(BoardActivityTest, EachOpeningOfTheBubbleWindowPaysOneCoveredRow) {
  const int64_t at = test::InWindowOf("Bubbly");
  NewPlayer(at);
  // Enough for the first three rows (10, 20 and 30) at once.
  Running("Bubbly", 0, 60, at);
  Start();
  const Json rows = GameConfig::Table().activityTable["Bubbly"];
  ASSERT_EQ(rows[0]["cost"].Int() + rows[1]["cost"].Int() + rows[2]["cost"].Int(), 60);
  for (int opening = 1; opening <= 4; ++opening) {
    SCOPED_TRACE(opening);
    harness.Tap("activityBtn");
    harness.Wait(1.5);
    const Json node = GameData::PlayerData()["Activity"];
    EXPECT_EQ(node["step"].Int(), std::min(opening, 3));
    EXPECT_EQ(UIManager::IsWindowOpen("ReceivedPage"), opening <= 3);
    harness.Wait(3);
    CloseUntil("");
  }
  EXPECT_EQ(GameData::PlayerData()["Activity"]["coin"].Int(), 0);
  // The third row closes the first group; its items all bear their marks.
  harness.Tap("activityBtn");
  harness.Wait(1.5);
  const engine::Node page = UIManager::FindWindow("BubblyPage")->Root();
  EXPECT_EQ(page.Find("tmp_level").GetString("text"), "阶段 2");
}

TEST_F(BoardActivityTest, ABubbleWindowWithOldArgumentsAfterTheEndPaysNothing) {
  const int64_t at = test::InWindowOf("Bubbly");
  NewPlayer(at);
  Running("Bubbly", 0, 60, at);
  // Half an hour after the window: the end has run at the start, and the weekend's notice waits.
  harness.SetClock(BoardActivity::WindowAt(at).endT + 1800);
  Start();
  ASSERT_EQ(GameData::PlayerData()["Activity"]["step"].Int(), -1);
  // A window queued from the button before the end, with the arguments of then.
  PopManager::PopWindow("BubblyPage", {0, 60, true, false});
  harness.Wait(1.5);
  const engine::Node page = UIManager::FindWindow("BubblyPage")->Root();
  EXPECT_EQ(GameData::PlayerData()["Activity"]["step"].Int(), -1);
  EXPECT_FALSE(UIManager::IsWindowOpen("ReceivedPage"));
  EXPECT_EQ(page.Find("tmp_tip").GetString("text"), "活动结束");
  EXPECT_FALSE(page.Find("btn_open").Active());
}

class OneDayTaskTest : public BoardActivityTest {
 protected:
  /// Thursday 21 January 2027 at 20:00, the task running at `step` with `point`.
  void Task(int step, int point) {
    const int64_t at = engine::FromLocalTime({.year = 2027, .month = 1, .day = 21, .hour = 20});
    NewPlayer(at, 12);
    harness.SetDocument(
        "player", "/OneDayTask",
        Json::Object({{"startT", at - 7200}, {"endT", at - 7200 + 82800}, {"step", step}, {"point", point}}));
    Start();
    EnterBoard();
    CloseUntil("");
  }
  Json Node() const { return GameData::PlayerData()["OneDayTask"]; }
};

TEST_F(OneDayTaskTest, AGainOverThreeStepsPaysThreeTimesWithTipsOneAfterAnother) {
  Task(0, 0);
  const Json rows = GameConfig::Table().activityTable["OneDayTask"];
  ASSERT_EQ(rows[2]["cost"].Int(), 600);
  ASSERT_EQ(rows[1]["reward"][0]["id"].Int(), 3600) << "a step that pays coins, which count as points again";
  const int coins = GameData::PlayerData()["Coin"].Int();
  GameData::ChangeCoin(650);
  EXPECT_EQ(Node()["step"].Int(), 3);
  EXPECT_EQ(Node()["point"].Int(), 650 + rows[1]["reward"][0]["count"].Int()) << "paid once, no loop";
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), coins + 650 + rows[1]["reward"][0]["count"].Int());
  OneDayTaskItem* tip = OneDayTaskItemTip::BoardItem();
  ASSERT_NE(tip, nullptr);
  const engine::Label progress = tip->Root().Find("progressTxt");
  harness.Wait(0.5);
  EXPECT_EQ(progress.GetString("text"), "100/100");
  harness.Wait(2.7);
  EXPECT_EQ(progress.GetString("text"), "300/300");
  harness.Wait(2.7);
  EXPECT_EQ(progress.GetString("text"), "600/600");
}

TEST_F(OneDayTaskTest, TheLastStepPaysThePackOnceAndEndsTheCount) {
  const Json rows = Json::Parse(R"([100, 300, 600, 1000, 1500, 2200])");
  Task(5, 2100);
  GameData::ChangeCoin(150);
  harness.Wait(0.5);
  EXPECT_EQ(Node()["step"].Int(), 6);
  // No card season runs here: the pack is dropped, and a reward window would show nothing.
  EXPECT_FALSE(UIManager::IsWindowOpen("ReceivedPage")) << "an empty reward window";
  EXPECT_FALSE(ui::SideEntryBoardCopy("oneDayBtn").Active());
  const int point = Node()["point"].Int();
  GameData::ChangeCoin(500);
  EXPECT_EQ(Node()["point"].Int(), point) << "no more counting";
  EXPECT_TRUE(GameData::TryPayCoin(100));
  EXPECT_EQ(Node()["point"].Int(), point) << "spending never counts";
  EXPECT_EQ(rows.Size(), GameConfig::Table().activityTable["OneDayTask"].Size());
}

TEST_F(OneDayTaskTest, FridayAtFiveClosesTheRunWithoutPaying) {
  Task(2, 700);
  const int coins = GameData::PlayerData()["Coin"].Int();
  const int64_t close = engine::FromLocalTime({.year = 2027, .month = 1, .day = 22, .hour = 17});
  harness.Stop();
  harness.SetClock(close);
  Start();
  EXPECT_EQ(Node()["step"].Int(), -1);
  EXPECT_FALSE(ui::SideEntryBoardCopy("oneDayBtn").Active());
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), coins);
}

}  // namespace
