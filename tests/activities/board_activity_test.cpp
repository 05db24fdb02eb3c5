// The board-activity slot: its windows by the local clock, the rotation, the notice, the begin and the end, the
// serve button and where the currency comes from.
#include <gtest/gtest.h>

#include <map>

#include "activities/activity_calls.h"
#include "activities/board_activity/activity_slot.h"
#include "activities/board_activity_fixture.h"
#include "board/orders/order_controller.h"
#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"

namespace {

using test::BoardActivityTest;

// The tests ask the slot in two ways: plain calls to BoardActivity::WindowAt with chosen local
// times, and whole runs through the fixture. A run makes a stopped player, plants the activity
// node, starts the game, then reads the node, the windows and the board back. The node holds the
// shared state: a step of -1 means announced or ended, and 0 and up is the stage being played.
// Order matters: the save must exist before its documents are patched. A test with several cases
// stops the game before the next player is made.
int64_t At(int year, int month, int day, int hour, int minute = 0) {
  return engine::FromLocalTime({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
}

/// Whether the player sees the ladder pages' line of an ended activity.
bool ShowsEnded(test::Harness& harness) {
  // Compares whole texts, so a longer line that merely contains these words does not count.
  for (const Json& text : harness.Screen()["texts"].Items()) {
    if (text.String() == "活动已结束") return true;
  }
  return false;
}

// A weekend window runs from Friday 18:00 to Monday 18:00, 72 hours. A weekday window runs from
// Monday 19:00 to Thursday 18:00, 71 hours. The cases stand on both sides of these edges.
TEST(BoardActivityWindow, FridayAndMondayWindowsByTheLocalClock) {
  // 8 January 2027 is a Friday.
  const int64_t friday = At(2027, 1, 8, 18);
  // An hour after the weekend window ends at 18:00; nothing runs in between.
  const int64_t monday = At(2027, 1, 11, 19);
  const int64_t nextFriday = At(2027, 1, 15, 18);
  struct Case {
    int64_t at;
    int64_t startT;
    // False while the window returned is still to come, so only its notice can apply.
    bool show;
    // Picks both the expected length and the rotation function that must name the type.
    bool fridayKind;
  };
  // An end belongs to the next window: Thursday 17:59 still gives Monday's, Thursday 18:00 already
  // gives the coming Friday's with show false. Monday 18:30 falls in the gap and gives the window
  // that opens at 19:00.
  const Case cases[] = {
      {At(2027, 1, 8, 17, 59), friday, false, true},  // Friday before 18:00: its notice
      {At(2027, 1, 8, 18), friday, true, true},        {At(2027, 1, 10, 23, 59), friday, true, true},  // Sunday
      {At(2027, 1, 11, 10), friday, true, true},  // Monday morning: the weekend's still runs
      {At(2027, 1, 11, 18, 30), monday, false, false}, {At(2027, 1, 11, 19), monday, true, false},
      {At(2027, 1, 14, 17, 59), monday, true, false},  // Thursday
      {At(2027, 1, 14, 18), nextFriday, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::FormatLocalTime(c.at, "ddd HH:mm"));
    const BoardActivity::Window window = BoardActivity::WindowAt(c.at);
    EXPECT_EQ(window.startT, c.startT);
    EXPECT_EQ(window.endT - window.startT, c.fridayKind ? 72 * 3600 : 71 * 3600);
    EXPECT_EQ(window.show, c.show);
    // The expected type comes from the window's start, not from the moment asked about, so one
    // window keeps one type from its notice to its end.
    EXPECT_EQ(window.type,
              c.fridayKind ? TimerManager::CheckSingleWeek1(c.startT) : TimerManager::CheckSingleWeek(c.startT));
  }
}

// The rotations of the two window kinds must stay in step with each other, week after week. A
// weekday type outside the map makes at() throw, which fails the test too.
TEST(BoardActivityWindow, EachMondayKindIsFollowedByItsWeekendKind) {
  const std::map<std::string, std::string> pairs = {
      {"Bubbly", "Surfing"}, {"Lollipop", "Bottle"}, {"Balloon", "CashDash"}};
  for (int week = 0; week < 6; ++week) {
    // 20:00 on a Monday is an hour into the weekday window; the first one is 4 January 2027.
    const int64_t monday = engine::AddLocalDays(At(2027, 1, 4, 20), 7 * week);
    const BoardActivity::Window weekdays = BoardActivity::WindowAt(monday);
    // Four days after Monday 20:00 is Friday 20:00, and an hour less is 19:00, well inside the
    // weekend window.
    const BoardActivity::Window weekend = BoardActivity::WindowAt(engine::AddLocalDays(monday, 4) - 3600);
    EXPECT_EQ(weekend.type, pairs.at(weekdays.type)) << weekdays.type;
  }
}

TEST_F(BoardActivityTest, ANoticePopsOnceThenTheActivityBeginsAtItsStart) {
  // Offset 0 is the window's first second, so the player below starts one minute before the begin.
  const int64_t start = test::InWindowOf("CashDash", 0);
  NewPlayer(start - 60);
  Start("CashDashPage");
  ASSERT_TRUE(Shows("CashDashPage")) << "the notice";
  engine::Node page = UIManager::FindWindow("CashDashPage")->Root();
  EXPECT_TRUE(page.Find("cashNotBegin").Active());
  EXPECT_FALSE(page.Find("cashStartBtn").Active());
  EXPECT_FALSE(ShowsEnded(harness));
  EXPECT_TRUE(ui::SideEntryShown("activityBtn"));
  // The mark is saved with the node, and with it the fact that this window's notice was already
  // shown.
  EXPECT_TRUE(Activity()["pop"].Bool());
  // The type is fixed during the notice, but no stage is open until the begin sets the step to 0.
  EXPECT_EQ(Activity()["step"].Int(), -1);

  // The restart still falls inside the notice: each start waits 3 seconds and at most 10 more for
  // closing windows, so both take no more than 26 of the 60 seconds.
  harness.Stop();
  Start();
  EXPECT_FALSE(Shows("CashDashPage")) << "popped once only";

  // Carries the running game past the start, so the begin has to come from the clock and not from
  // another launch.
  harness.Wait(61);
  CloseUntil("CashDashPage");
  ASSERT_TRUE(Shows("CashDashPage")) << "the begin";
  // Fetched again because the first page belonged to the run that was stopped.
  page = UIManager::FindWindow("CashDashPage")->Root();
  EXPECT_TRUE(page.Find("cashBegan").Active());
  EXPECT_TRUE(page.Find("cashStartBtn").Active());
  EXPECT_FALSE(ShowsEnded(harness));
  const int cost = GameConfig::Table().activityTable["CashDash"][0]["cost"].Int();
  EXPECT_EQ(page.Find("cashProgressText").GetString("text"), "0/" + std::to_string(cost));
  EXPECT_EQ(Activity()["step"].Int(), 0);
  EXPECT_EQ(Activity()["type"].String(), "CashDash");
}

// Unlike the weekend kinds, a weekday kind has its node prepared during the gap before 19:00 but
// shows no side entry. The window and the stage come with the begin.
TEST_F(BoardActivityTest, TheMondayKindsAnnounceNothingInTheirNoticeHour) {
  const int64_t start = test::InWindowOf("Balloon", 0);
  // Half an hour before a Monday start is 18:30, inside the gap between the windows.
  NewPlayer(start - 1800);
  Start();
  EXPECT_EQ(Activity()["type"].String(), "Balloon");
  EXPECT_EQ(Activity()["step"].Int(), -1);
  EXPECT_FALSE(ui::SideEntryShown("activityBtn"));
  EXPECT_FALSE(Shows("BalloonPage"));
  harness.Wait(1801);
  CloseUntil("BalloonPage");
  EXPECT_TRUE(Shows("BalloonPage"));
  EXPECT_EQ(Activity()["step"].Int(), 0);
}

TEST_F(BoardActivityTest, ServingAStageKeepsTheCoinsAboveItsCostAndPaysOnlyWhatIsCovered) {
  const int64_t at = test::InWindowOf("CashDash");
  // The first stage's cost, as the table has it.
  const int cost = 100;
  struct Case {
    std::string type;
    int step;
    int coin;
    bool pays;
  };
  // With a cost of 100, 130 coins pay and leave 30, while 99 do not pay. Step 8 is one past the
  // last of the eight stages, so no amount of coins pays there.
  const Case cases[] = {
      {"CashDash", 0, cost + 30, true},
      {"CashDash", 0, cost - 1, false},
      // A button left from an ended activity: the node says "None" and pays nothing.
      {"None", 0, cost + 30, false},
      {"CashDash", 8, cost + 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + std::to_string(c.step) + " " + std::to_string(c.coin));
    // The game starts on a valid running node and the case is written in afterwards, so the slot's
    // check at the start cannot replace it first.
    NewPlayer(at);
    Running("CashDash", 0, 0, at);
    Start();
    ASSERT_EQ(GameConfig::Table().activityTable["CashDash"][0]["cost"].Int(), cost);
    ASSERT_EQ(GameConfig::Table().activityTable["CashDash"].Size(), 8);
    // As a board whose node changed under it would have it.
    const Json node = GameData::PlayerData()["Activity"];
    // The Json taken above refers to the player's own node, so these writes change the live data
    // although the handle is const.
    node.Set("type", c.type);
    node.Set("step", c.step);
    node.Set("coin", c.coin);
    // Needed to tell the reward from the coins left over. If the stage paid 50 coins, the dash
    // would hold 130 + 50 - 100 = 80, which is 30 plus the 50 gained.
    const int coinsBefore = GameData::PlayerData()["Coin"].Int();
    GameData::ActivityNextStep();
    harness.Frames(2);
    const Json after = GameData::PlayerData()["Activity"];
    if (c.pays) {
      EXPECT_EQ(after["step"].Int(), 1);
      // The stage's reward is coins here, and coins feed the dash again before the cost is taken.
      EXPECT_EQ(after["coin"].Int(), 30 + GameData::PlayerData()["Coin"].Int() - coinsBefore);
      EXPECT_GT(GameData::PlayerData()["Coin"].Int(), coinsBefore);
      EXPECT_TRUE(Shows("ReceivedPage"));
    } else {
      EXPECT_EQ(after["step"].Int(), c.step);
      EXPECT_EQ(after["coin"].Int(), c.coin);
      EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), coinsBefore);
    }
    harness.Stop();
  }
}

TEST_F(BoardActivityTest, ATappedPieceCountsOnlyForItsOwnRunningKind) {
  struct Case {
    std::string running;
    int piece;
    bool counts;
  };
  // The first three pair a piece with its own activity. The others tap a piece of a different
  // kind, or one while the node says that nothing runs.
  const Case cases[] = {
      {"Lollipop", 3500, true}, {"Balloon", 5100, true},   {"Bubbly", 6500, true},
      {"Surfing", 3500, false}, {"Lollipop", 5100, false}, {"None", 6500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running + " " + std::to_string(c.piece));
    // "None" has no window of its own, so that case starts as Lollipop and has its type changed
    // once the board is open.
    const int64_t at = test::InWindowOf(c.running == "None" ? "Lollipop" : c.running);
    NewPlayer(at, 12);
    Running(c.running == "None" ? "Lollipop" : c.running, 0, 0, at);
    harness.SetDocument("board", "/Slot/30", test::Piece(c.piece));
    Start();
    // CloseUntil gives up after ten rounds, so this makes sure that no window is left over the
    // board.
    ASSERT_TRUE(harness.Screen()["windows"].Empty()) << harness.Screen()["windows"].Dump();
    EnterBoard();
    CloseUntil("");
    // A node that the end closed while the board stayed open.
    if (c.running == "None") GameData::PlayerData()["Activity"].Set("type", "None");
    // Read after the type change and before the taps, so any difference later comes from the piece
    // alone.
    const Json before = Activity();
    const Json racers = harness.Get("player", "/Surfing");
    // It takes two taps on the same cell to use the piece up.
    harness.Tap("cell:30");
    harness.Wait(0.5);
    harness.Tap("cell:30");
    harness.Wait(2);
    EXPECT_EQ(harness.Get("board", "/Slot/30")["id"].Int(-1), -1) << "the piece goes in every case";
    if (c.counts) {
      EXPECT_GT(Activity()["coin"].Int(), before["coin"].Int());
    } else {
      EXPECT_EQ(Activity()["coin"].Int(), before["coin"].Int());
      // The racers are kept apart from the activity node, so an unchanged coin count alone would
      // not show that the race stood still.
      EXPECT_EQ(harness.Get("player", "/Surfing"), racers) << "no race moves";
    }
    harness.Stop();
  }
}

// The end clears the pieces of the lollipop, balloon and bubble kinds alike, whichever of them was
// running. That is wider than passing the last stage, which takes the running activity's own
// pieces only.
TEST_F(BoardActivityTest, TheEndTakesEverythingTheActivityLeftAndPaysNothing) {
  const int64_t at = test::InWindowOf("Lollipop");
  NewPlayer(at, 12);
  // Stage 2 with 7 coins gives the end something to reset; both must be gone afterwards without a
  // payment.
  Running("Lollipop", 2, 7, at);
  harness.SetDocument("board", "/Slot/24", test::Piece(3501));
  harness.SetDocument("board", "/Slot/25", test::Piece(5100));
  harness.SetDocument("board", "/Slot/26", test::Piece(6500));
  harness.SetDocument("board", "/Inventory/0", test::Piece(3500));
  // The plain 100 has to survive, so the queue is filtered and not emptied.
  harness.SetDocument("board", "/Reward", Json::Array({3500, 100}));
  harness.SetDocument("board", "/Order/0/reward", Json::Array({Json::Object({{"id", 3608}, {"count", 4}})}));
  harness.SetDocument("board", "/Order/1/reward", Json::Array({Json::Object({{"id", 3620}, {"count", 4}})}));
  // Lollipop is a weekday kind, so this is a Thursday at 18:00. The game was stopped all along,
  // which leaves the end to be handled by the next start.
  const int64_t end = BoardActivity::WindowAt(at).endT;
  harness.SetClock(end + 30 * 60);  // the hour between the windows
  // Read before the start, since the end is handled during it.
  const int coins = harness.Get("player", "/Coin").Int();
  Start("LollipopPage");
  ASSERT_TRUE(Shows("LollipopPage")) << "the end view";
  const engine::Node page = UIManager::FindWindow("LollipopPage")->Root();
  EXPECT_FALSE(page.Find("lollipopStartBtn").Active());
  EXPECT_TRUE(ShowsEnded(harness)) << "the end view says that it has ended";
  const Json node = Activity();
  EXPECT_EQ(node["step"].Int(), -1);
  EXPECT_EQ(node["coin"].Int(), 0);
  EXPECT_EQ(harness.Get("player", "/Coin").Int(), coins);
  for (const int cell : {24, 25, 26})
    EXPECT_EQ(harness.Get("board", "/Slot/" + std::to_string(cell))["id"].Int(-1), -1);
  EXPECT_EQ(harness.Get("board", "/Inventory/0")["id"].Int(-1), -1);
  EXPECT_EQ(harness.Get("board", "/Reward"), Json::Array({100}));
  for (const int slot : {0, 1}) {
    for (const Json& reward : harness.Get("board", "/Order/" + std::to_string(slot) + "/reward").Items()) {
      EXPECT_NE(reward["id"].Int(), 3608);
      EXPECT_NE(reward["id"].Int(), 3620);
    }
  }
  // The same call works out the next window: the weekend's notice.
  EXPECT_EQ(node["type"].String(), BoardActivity::WindowAt(end + 1800).type);

  // A kill right after the end pays nothing twice and shows the end no more.
  harness.Stop();
  Start();
  EXPECT_FALSE(Shows("LollipopPage"));
  EXPECT_EQ(harness.Get("player", "/Coin").Int(), coins);
}

// The end sets the saved step back to -1, so the page has to be told the stage from before that
// reset; reading the node afterwards would lose it.
TEST_F(BoardActivityTest, AnEndedLadderShownAtTheNextStartShowsTheRewardsOfTheStageItStoppedAt) {
  // The balloon's page has no reward pictures: its ladder shows the stages, and its stage card their progress alone.
  struct Case {
    const char* type;
    const char* panel;
  };
  for (const Case c : {Case{"Lollipop", "lollipopRewardPanel"}, Case{"CashDash", "cashRewardPanel"},
                       Case{"Bottle", "bottleRewardPanel"}}) {
    SCOPED_TRACE(c.type);
    const int64_t at = test::InWindowOf(c.type);
    NewPlayer(at, 12);
    // Step 1 is the second stage, so a page that fell back to the first one could show the wrong
    // rewards.
    Running(c.type, 1, 0, at);
    harness.SetClock(BoardActivity::WindowAt(at).endT + 30 * 60);
    const std::string window = std::string(c.type) + "Page";
    Start(window);
    ASSERT_TRUE(Shows(window)) << "a player back after the end sees the end view";
    EXPECT_TRUE(ShowsEnded(harness));
    // Index 1 matches the step planted above.
    const Json rewards = GameConfig::Table().activityTable[c.type][1]["reward"];
    const engine::Node panel = UIManager::FindWindow(window)->Root().Find(c.panel);
    ASSERT_TRUE(panel.Shown());
    const std::vector<engine::Node> icons = panel.Children();
    // The panel may hold more icons than the stage has rewards. With two rewards and four icons, 0
    // and 1 are on and 2 and 3 are hidden.
    ASSERT_GE(icons.size(), static_cast<size_t>(rewards.Size()));
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
      EXPECT_EQ(icons[i].Active(), i < rewards.Size()) << i;
      if (i < rewards.Size()) {
        EXPECT_FALSE(engine::Image(icons[i]).GetSprite().empty());
      }
    }
    harness.Stop();
  }
}

}  // namespace
