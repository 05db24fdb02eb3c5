// The water challenge played on the board: the day's opening, the match, six served orders to the win, a missed
// deadline and the restart, the end at midnight, and the serve button that pays nothing unless the round may be served.
#include "activities/water_challenge/water_challenge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "activities/water_challenge/order_volcano.h"
#include "board/chess_board.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/calendar.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/window_registry.h"

namespace {

// Local time in January 2027, as a count of seconds. The 4th is a Monday, so day 5 is Tuesday, 6
// Wednesday, 7 Thursday and 10 Sunday.
int64_t At(int day, int hour, int minute = 0) {
  return engine::FromLocalTime({.year = 2027, .month = 1, .day = day, .hour = hour, .minute = minute});
}

/// Tuesday 5 January 2027, 10:00: the day's challenge opens.
const int64_t kTuesday = At(5, 10);
/// The free cell where a test puts the pieces that an order asks for.
constexpr int kFreeCell = 40;
// The 31 bits below the sign bit are all set, which is the largest value a 32-bit int holds.
constexpr int kAllGuidesStarted = 0x7fffffff;

// The helpers build on each other: Enter starts the game, EnterBoard goes to the board, StartMatch
// begins round 0, and only then does PutWanted have a good to place.
class WaterChallengeTest : public ::testing::Test {
 protected:
  // The clock and the saved documents are set before Start, so the game's first frame already sees
  // them. A failed ASSERT here returns from this helper only, not from the test that called it.
  void Enter(int64_t at = kTuesday, int level = 12) {
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    harness.SetDocument("player", "/SideGuide", kAllGuidesStarted);
    // Enough coins from the start, so that the town's first task does not call the player away mid-challenge.
    harness.SetDocument("player", "/Coin", 5000);
    // An empty object leaves the cell without a piece, so PutWanted can place its own there.
    harness.SetDocument("board", "/Slot/" + std::to_string(kFreeCell), Json::Object());
    harness.Server(Json::Parse(R"({"calendar": {"built": []}})"));
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }
  void EnterBoard() {
    harness.Tap("enterCookBtn");
    harness.Wait(3);
  }
  /// From the notice through the match to round 0, back on the board.
  void StartMatch() {
    // The notice has to be open already, which the tests get by calling EnterBoard first.
    ASSERT_TRUE(UIManager::IsWindowOpen("WaterChallengeNoticeWindow"));
    harness.Tap("noticeStartBtn");
    harness.Wait(1.5);
    ASSERT_TRUE(UIManager::IsWindowOpen("WaterChallengeWindow"));
    harness.Wait(1.2);
    harness.Tap("waterMatchCloseBtn");
    harness.Wait(1);
    harness.Tap("WaterChallengeWindow/startBtn");
    harness.Wait(1);
  }
  // Needs a running round, because goods is empty before the start and after the end. The piece is
  // placed directly on the slot, so the task list is refreshed by hand before the order is
  // checked.
  void PutWanted() {
    ChessBoard::SlotAt(kFreeCell)->PlaceElement(Node()["goods"][0].Int());
    ChessBoard::RefreshTaskList();
    harness.Wait(0.5);
  }
  // Reads the saved node through the harness. Tests that change the node go through
  // GameData::PlayerData() instead.
  Json Node() { return harness.Get("player", "/volcano"); }
  // Null when the order bar holds no such widget, so callers first assert that the order is active
  // or completed.
  OrderVolcanoWidget* Widget() {
    const engine::Node root = OrderBarSlots::Widget(OrderVolcano::kName);
    return root ? root.Get<OrderVolcanoWidget>() : nullptr;
  }
  // Matches any part of a shown text, so a number is found inside a longer sentence too.
  bool Shows(const std::string& text) {
    for (const Json& shown : harness.Screen()["texts"].Items()) {
      if (shown.String().find(text) != std::string::npos) return true;
    }
    return false;
  }

  // gtest builds a new fixture for each TEST_F, so no test inherits another's save or clock.
  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST(WaterChallengeRules, ARoundLastsAnHourCutShortAtMidnight) {
  EXPECT_EQ(WaterChallenge::RoundDeadline(At(5, 15)), At(5, 16));
  // An hour from 23:30 would be 00:30, so midnight cuts it. From 22:59 the hour ends at 23:59, a
  // minute short of the cut.
  EXPECT_EQ(WaterChallenge::RoundDeadline(At(5, 23, 30)), At(6, 0));
  EXPECT_EQ(WaterChallenge::RoundDeadline(At(5, 22, 59)), At(5, 23, 59));
}

TEST_F(WaterChallengeTest, TheDayOpensOnTuesdaysAndWednesdaysFromTenUntilMidnight) {
  // Starts on a Monday, when no challenge opens, so the openings below come from the ticks made by
  // hand.
  Enter(At(4, 12));
  struct Case {
    int64_t now;
    bool opens;
  };
  const Case cases[] = {
      {At(5, 9, 59), false}, {At(5, 10), true},  {At(5, 15), true},  {At(6, 10), true},
      {At(6, 9), false},     {At(7, 12), false}, {At(4, 12), false}, {At(10, 11), false},
  };
  for (const Case& c : cases) {
    // Each case begins from the same blank node; otherwise a day opened by the case before would
    // still be there.
    GameData::PlayerData().Set("volcano", Json::Parse(R"({"startT": -1, "endT": -1, "step": -2, "roundT": -1,
                                                         "remain": 0, "goods": []})"));
    // The clock moves along with the argument, so code that asks TimerManager for the time sees
    // the same moment.
    TimerManager::Clock().nowT = c.now;
    WaterChallenge::Tick(c.now);
    const Json node = GameData::PlayerData()["volcano"];
    EXPECT_EQ(node["step"].Int(), c.opens ? WaterChallenge::kNotStarted : WaterChallenge::kNoChallenge) << c.now;
    if (!c.opens) continue;
    // The day's window runs from its 10:00 to its midnight, whenever in it the opening came.
    EXPECT_EQ(node["startT"].Long(), engine::LocalMidnight(c.now) + 10 * 3600) << c.now;
    EXPECT_EQ(node["endT"].Long(), engine::LocalMidnight(c.now, 1)) << c.now;
  }
}

TEST_F(WaterChallengeTest, BelowTheRaceLevelNoDayOpens) {
  // One level below the default of Enter, at the same opening hour, so only the level can keep the
  // day shut.
  Enter(kTuesday, 11);
  EnterBoard();
  harness.Wait(2);
  EXPECT_EQ(Node()["step"].Int(), WaterChallenge::kNoChallenge);
  EXPECT_FALSE(OrderVolcano::Active());
}

TEST_F(WaterChallengeTest, EachRoundDrawsFromItsRowOfTheLevelBand) {
  Enter(kTuesday, 19);
  const Json rows = GameConfig::ReadTableOf("Order_Special", Json::Type::kObject)["WaterChallenge"];
  // The two levels stand on either side of the band's edge.
  for (const int level : {19, 20}) {
    GameData::PlayerData().Set("Level", level);
    for (int step = 0; step < WaterChallenge::kRounds; ++step) {
      const std::vector<int> goods = WaterChallenge::DrawGoods(step);
      ASSERT_EQ(goods.size(), 1u);
      // Each step has two neighbouring rows, the lower band first: step 3 reads row 6 at level 19
      // and row 7 at level 20.
      const std::vector<int> row = rows[step * 2 + (level > 19 ? 1 : 0)].Ints();
      EXPECT_NE(std::find(row.begin(), row.end(), goods[0]), row.end()) << level << "/" << step;
    }
  }
}

TEST_F(WaterChallengeTest, SixServedOrdersWinWithFourteenLeftAndPayEachOrdersCoins) {
  Enter();
  EnterBoard();
  StartMatch();
  ASSERT_EQ(Node()["step"].Int(), 0);
  EXPECT_EQ(Node()["remain"].Int(), WaterChallenge::kParticipants);
  ASSERT_TRUE(OrderVolcano::Active());
  for (int round = 0; round < WaterChallenge::kRounds; ++round) {
    PutWanted();
    ASSERT_TRUE(OrderVolcano::Completed()) << round;
    // Price and coins are read before the tap, because serving draws the next order into the
    // widget.
    const int price = Widget()->price;
    const int coins = harness.Get("player", "/Coin").Int();
    harness.Tap("volcanoOrder/serveButton");
    harness.Wait(1.5);
    // The served order's own coins, though the next order is drawn by then.
    EXPECT_EQ(harness.Get("player", "/Coin").Int(), coins + price) << round;
    // Six drop out with each order: 14 left after six orders means 50 at the start, then 44, 38,
    // 32, 26, 20 and 14.
    EXPECT_EQ(Node()["remain"].Int(), WaterChallenge::kParticipants - 6 * (round + 1)) << round;
    EXPECT_TRUE(UIManager::IsWindowOpen("WaterChallengeWindow")) << round;
    harness.Wait(3.5);
    // The last round has no next one to start; its window leads to the finish window instead.
    if (round + 1 < WaterChallenge::kRounds) {
      ASSERT_FALSE(LoadingPage::IsBlockShown()) << round;
      harness.Tap("WaterChallengeWindow/startBtn");
    }
    harness.Wait(1);
  }
  EXPECT_EQ(Node()["step"].Int(), WaterChallenge::kWon);
  EXPECT_TRUE(Node()["goods"].Empty());
  ASSERT_TRUE(UIManager::IsWindowOpen("WaterChallengeFinishWindow"));
  EXPECT_TRUE(Shows("14"));
  EXPECT_TRUE(Shows("x2"));
  EXPECT_FALSE(OrderVolcano::Active());
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  harness.Tap("finishBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
}

TEST_F(WaterChallengeTest, AMissedDeadlineFailsOnceAndTheChallengeStartsAgain) {
  Enter();
  EnterBoard();
  StartMatch();
  const int64_t deadline = Node()["roundT"].Long();
  // Waits out exactly what is left of the round, plus a second to be past the deadline.
  harness.Wait(static_cast<double>(deadline - TimerManager::NowT()) + 1);
  // The tick queued the window, which plays the failure and hands over to the result.
  harness.Wait(3);
  ASSERT_TRUE(UIManager::IsWindowOpen("WaterChallengeFinishWindow"));
  EXPECT_TRUE(Shows("很遗憾"));
  // Failing goes back to not started rather than to no challenge, since the day is still open.
  EXPECT_EQ(Node()["step"].Int(), WaterChallenge::kNotStarted);
  EXPECT_TRUE(Node()["goods"].Empty());
  EXPECT_FALSE(ChessBoard::finish());
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  harness.Tap("finishBtn");
  harness.Wait(1);
  // The widget is back at its start button, which opens the match again.
  harness.Tap("volcanoOrder/startButton");
  harness.Wait(2.5);
  harness.Tap("waterMatchCloseBtn");
  harness.Wait(1);
  EXPECT_EQ(Node()["step"].Int(), 0);
  EXPECT_EQ(Node()["remain"].Int(), WaterChallenge::kParticipants);
  // A later deadline shows that the restart began a new round instead of resuming the missed one.
  EXPECT_GT(Node()["roundT"].Long(), deadline);
}

TEST_F(WaterChallengeTest, MidnightEndsTheDayWithTheEndedNoticeAndTakesTheWidgetAway) {
  // Two minutes before midnight, so the round's hour is cut to the end of the day and the 150
  // seconds below pass both.
  Enter(At(5, 23, 58));
  EnterBoard();
  // The notice tells what is left of the day; the one of its end, nothing.
  const auto countdown = [] {
    // Looked up again at each call, so the same lambda reads the first notice and the ending one.
    // The window must be open, hence the asserts before its use.
    return UIManager::FindWindow("WaterChallengeNoticeWindow")->Root().Find("noticeCountDown");
  };
  ASSERT_TRUE(UIManager::IsWindowOpen("WaterChallengeNoticeWindow"));
  EXPECT_TRUE(countdown().Shown());
  EXPECT_EQ(countdown().GetString("text"), TimerManager::RefreshTimer(Node()["endT"].Long() - TimerManager::NowT()));
  StartMatch();
  ASSERT_EQ(Node()["step"].Int(), 0);
  harness.Wait(150);
  EXPECT_EQ(Node()["step"].Int(), WaterChallenge::kNoChallenge);
  EXPECT_TRUE(Node()["goods"].Empty());
  EXPECT_FALSE(OrderVolcano::Active());
  EXPECT_FALSE(ui::SideEntryShown("waterChallengeBtn"));
  // The round's own deadline came at the same midnight: the end, not the failure, is what shows.
  for (int i = 0; i < 4 && !UIManager::IsWindowOpen("WaterChallengeNoticeWindow"); ++i) {
    test::CloseStartWindows(harness);
    harness.Wait(1);
  }
  ASSERT_TRUE(UIManager::IsWindowOpen("WaterChallengeNoticeWindow"));
  EXPECT_TRUE(Shows("活动已结束!"));
  EXPECT_FALSE(countdown().Shown());
  // The same button that opened the match before must now only dismiss the notice.
  harness.Tap("noticeStartBtn");
  harness.Wait(1.5);
  EXPECT_FALSE(UIManager::IsWindowOpen("WaterChallengeWindow"));
}

TEST_F(WaterChallengeTest, TheServeButtonPaysNothingUnlessTheRoundMayBeServed) {
  Enter();
  EnterBoard();
  StartMatch();
  PutWanted();
  ASSERT_TRUE(OrderVolcano::Completed());
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  // A separate copy, since the cases write to the live node. It is cloned again for each case, so
  // it stays unspoiled itself.
  const Json running = GameData::PlayerData()["volcano"].Clone();
  const Case cases[] = {
      {"after the deadline", [] { GameData::PlayerData()["volcano"].Set("roundT", TimerManager::NowT()); }},
      {"after the end", [] { GameData::PlayerData()["volcano"].Set("step", WaterChallenge::kNoChallenge); }},
      {"after the win", [] { GameData::PlayerData()["volcano"].Set("step", WaterChallenge::kWon); }},
      {"a good gone", [] { ChessBoard::RemoveChess(*ChessBoard::SlotAt(kFreeCell)); }},
  };
  for (const Case& c : cases) {
    GameData::PlayerData().Set("volcano", running.Clone());
    // Refills the cell only when it is empty, as a refused serve leaves the piece where it was.
    if (ChessBoard::SlotAt(kFreeCell)->isEmpty()) PutWanted();
    c.spoil();
    const int coins = GameData::PlayerData()["Coin"].Int();
    // Called directly instead of tapped, so the refusal has to come from the method itself,
    // whatever the button shows. No time passes between the spoiling and the call.
    Widget()->OrderServeBegin();
    EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), coins) << c.what;
    EXPECT_FALSE(LoadingPage::IsBlockShown()) << c.what;
    // That case emptied the cell itself. The std::string makes this compare the text, not the
    // pointers.
    if (std::string(c.what) != "a good gone") {
      EXPECT_FALSE(ChessBoard::SlotAt(kFreeCell)->isEmpty()) << c.what;
    }
  }
}

}  // namespace
