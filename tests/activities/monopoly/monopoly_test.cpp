// The dice board: its rules on the save (the walk round the ring, the landings, the album, the exchange and the
// end), and its window played through real taps, with the walk's numbers chosen where the case needs them.
#include <gtest/gtest.h>

#include <string>

#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "activities/monopoly/monopoly_page.h"
#include "activities/monopoly/monopoly_rules.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "core/currency/currency.h"
#include "core/save/game_data.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/story/plot_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

/// Sunday 3 January 2027, 10:00 in the bay, with no event in the calendar.
constexpr int64_t kAt = 1798941600;
/// The table's ring: 20 cells; cell 0 pays a die, 3 five gems, 5 and 12 are puzzle cells, 6 twenty points, 9 ten
/// energy; 1, 2 and 4 are plain.
constexpr int kCells = 20;

// Plays the dice board on a prepared save. Some cases call the rules directly through DiceBoard
// and GameData, others open the window and tap it or fix the roll with RollWith. A roll is settled
// in the save before the token walks, so the window cases check both the saved step and the step
// the page shows.
class DiceBoardTest : public ::testing::Test {
 protected:
  // Writes a whole edition before the start, so the game loads it as if it had been running. A
  // `step` of -1 is an idle board. `state` and `new` in `collect` are bit masks of album pieces,
  // and `receive` tells whether the bonus was taken. A case may call this again after
  // harness.Stop().
  void Enter(int step, int dice, int point = 0, const char* collect = R"({"state": 0, "new": 0, "receive": false})") {
    harness.SetClock(kAt);
    harness.NewSave();
    harness.Server(Json::Parse(R"({"calendar": {"built": []}})"));
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Monopoly/step", step);
    harness.SetDocument("player", "/Monopoly/dice", dice);
    harness.SetDocument("player", "/Monopoly/point", point);
    harness.SetDocument("player", "/Monopoly/exchange", 0);
    harness.SetDocument("player", "/Monopoly/collect", Json::Parse(collect));
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }
  // The reference belongs to the running game, so a case that stops and starts again has to open
  // the page anew.
  MonopolyPage& OpenPage() {
    harness.Open("MonopolyPage");
    harness.Wait(1.5);
    auto* page = dynamic_cast<MonopolyPage*>(UIManager::FindWindow("MonopolyPage"));
    EXPECT_TRUE(page && page->IsOpen());
    return *page;
  }
  // Reads the player document through the harness, while the cases change it through GameData; the
  // handle is a fresh one each time.
  Json Node() { return harness.Get("player", "/Monopoly"); }
  int Player(const char* key) { return harness.Get("player", std::string("/") + key).Int(); }
  // Compares whole texts, so "2" is found as a counter of its own but not inside "12".
  bool Shows(const std::string& text) {
    for (const Json& shown : harness.Screen()["texts"].Items()) {
      if (shown.String() == text) return true;
    }
    return false;
  }
  void CloseReceived() {
    // Rewards may come in more than one window, so this goes on until none is open.
    while (UIManager::IsWindowOpen("ReceivedPage")) {
      harness.Wait(2);
      harness.Tap("ReceivedPage/closeBtn");
      harness.Wait(1);
    }
  }
  /// An entry of the open exchange, taken through its confirmation.
  void Take(int entry) {
    // The number after # picks one among controls of the same name, counted from 0.
    harness.Tap("MonopolyPage/exchangeBtn#" + std::to_string(entry));
    harness.Wait(1);
    harness.Tap("MonopolyPage/monopolyConfirmBtn");
    harness.Wait(1);
    // Clears the reward away so that the next tap reaches the exchange.
    CloseReceived();
  }
  bool HasControl(const std::string& name) {
    // Searches the printed list of controls, so part of a path is enough, and a longer name that
    // contains this one matches too.
    return harness.Screen()["controls"].Dump().find(name) != std::string::npos;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(DiceBoardTest, ThePassOverTheStartGivesADieButALandingOnItOnlyItsOwnReward) {
  Enter(0, 0);
  struct Case {
    int step, roll, landing, diceGained;
  };
  // The step wraps at 20: 18 + 2 lands on 0 and 18 + 3 on 1. The call only moves the token and
  // pays for the pass. It takes no die, and the start cell's own die is missing here because
  // paying the landing is DiceBoard::Play's work.
  const Case cases[] = {
      {18, 2, 0, 0},  // exactly on the start: no die for the pass
      {18, 3, 1, 1},  // beyond it: one
      {0, 6, 6, 0},
      {19, 1, 0, 0},
  };
  for (const Case& c : cases) {
    GameData::PlayerData()["Monopoly"].Set("step", c.step);
    GameData::PlayerData()["Monopoly"].Set("dice", 0);
    GameData::ChangeMonopolyStep(c.roll, kCells);
    EXPECT_EQ(Node()["step"].Int(), c.landing) << c.step << "+" << c.roll;
    EXPECT_EQ(Node()["dice"].Int(), c.diceGained) << c.step << "+" << c.roll;
  }
}

TEST_F(DiceBoardTest, ALandingPaysItsCellStraightIntoTheSave) {
  Enter(0, 10);
  const int gems = Player("Gem"), energy = Player("Energy");
  // Three rolls of 3 from the start visit cells 3, 6 and 9, which pay gems, points and energy in
  // turn.
  ASSERT_TRUE(DiceBoard::Play(3, kCells));
  EXPECT_EQ(Player("Gem"), gems + 5);
  ASSERT_TRUE(DiceBoard::Play(3, kCells));
  EXPECT_EQ(Node()["point"].Int(), 20);
  ASSERT_TRUE(DiceBoard::Play(3, kCells));
  EXPECT_EQ(Player("Energy"), energy + 10);
  // A plain cell pays nothing, and neither does a reward id that is no currency of the board.
  const Json before = GameData::PlayerData().Clone();
  GameData::PlayerData()["Monopoly"].Set("step", 0);
  ASSERT_TRUE(DiceBoard::Play(1, kCells));
  DiceBoard::PayLanding(2500, 3);
  EXPECT_EQ(Player("Gem"), before["Gem"].Int());
  EXPECT_EQ(Player("Coin"), before["Coin"].Int());
  // The one die gone is the price of Play; PayLanding by itself takes none.
  EXPECT_EQ(Node()["dice"].Int(), before["Monopoly"]["dice"].Int() - 1);
  EXPECT_EQ(harness.Get("board", "/Reward").Dump(), GameData::ChessBoard()["Reward"].Dump());
  // The start cell's own die is paid on a landing.
  GameData::PlayerData()["Monopoly"].Set("step", 18);
  const int dice = Node()["dice"].Int();
  // From 18 a roll of 2 ends on cell 0: the die spent comes back as the cell's reward, and the
  // count stays the same.
  ASSERT_TRUE(DiceBoard::Play(2, kCells));
  EXPECT_EQ(Node()["dice"].Int(), dice);
}

TEST_F(DiceBoardTest, APieceDrawnAgainPaysAgainButIsNotNewAgain) {
  Enter(0, 5);
  const int gems = Player("Gem");
  // The last argument picks the album piece by index, so piece 2 sets bit 1 << 2 = 4. The ten gems
  // are paid per landing, whether or not the piece was already there.
  ASSERT_TRUE(DiceBoard::Play(5, kCells, 2));
  EXPECT_EQ(Node()["collect"]["state"].Int(), 4);
  EXPECT_EQ(Node()["collect"]["new"].Int(), 4);
  EXPECT_EQ(Player("Gem"), gems + 10);
  // Clears the mark as opening the album does, so that a second draw of the same piece would show
  // if it set the bit again.
  GameData::PlayerData()["Monopoly"]["collect"].Set("new", 0);
  ASSERT_TRUE(DiceBoard::Play(7, kCells, 2));  // cell 12, the other puzzle cell
  EXPECT_EQ(Node()["collect"]["state"].Int(), 4);
  EXPECT_EQ(Node()["collect"]["new"].Int(), 0);
  EXPECT_EQ(Player("Gem"), gems + 20);
}

TEST_F(DiceBoardTest, NoDieOrNoEditionChangesNothing) {
  Enter(4, 0);
  // Comparing the whole printed save catches a change in any field, not just in the dice or the
  // step.
  const std::string before = GameData::PlayerData().Dump();
  EXPECT_FALSE(DiceBoard::Play(2, kCells));
  EXPECT_EQ(GameData::PlayerData().Dump(), before);
  GameData::PlayerData()["Monopoly"].Set("dice", 3);
  // With dice in hand but the step at -1, the refusal can come only from the idle board.
  GameData::PlayerData()["Monopoly"].Set("step", -1);
  const std::string idle = GameData::PlayerData().Dump();
  EXPECT_FALSE(DiceBoard::Play(2, kCells));
  EXPECT_EQ(GameData::PlayerData().Dump(), idle);
}

TEST_F(DiceBoardTest, TheEndPaysAnEnergyForEveryTwoHundredPointsOnce) {
  struct Case {
    int point, energy;
  };
  // Whole division by 200: 199 gives 0, 400 gives 2, and 1099 gives 5 with the rest lost.
  for (const Case c : {Case{199, 0}, Case{400, 2}, Case{1099, 5}}) {
    Enter(3, 0, c.point);
    const int energy = Player("Energy");
    GameData::ReceiveAllMonopolyReward();
    EXPECT_EQ(Player("Energy"), energy + c.energy) << c.point;
    EXPECT_EQ(Node()["step"].Int(), -1);
    EXPECT_EQ(Node()["point"].Int(), c.point) << "the points stay";
    // The points are still there, so it is the step of -1 that keeps the second call from paying
    // again.
    GameData::ReceiveAllMonopolyReward();
    EXPECT_EQ(Player("Energy"), energy + c.energy) << "an idle board pays nothing";
    harness.Stop();
  }
}

TEST_F(DiceBoardTest, TheExchangeTakesAnEntryOnceWithinItsStageAndPrice) {
  Enter(0, 0, 1000);
  // Stages and entries count from 0, with three entries to each of the first stages, so entry 3 is
  // the first of stage 1 and stays shut until entries 0 to 2 are taken.
  EXPECT_FALSE(GameData::GetMonopolyReward(3)) << "stage 1 is closed";
  const int coins = Player("Coin");
  EXPECT_TRUE(GameData::GetMonopolyReward(0));
  harness.Wait(1);
  EXPECT_EQ(Player("Coin"), coins + 200);
  // Entry 0 costs 50 points: 1000 - 50 = 950. The refusals that follow must leave the points as
  // they are.
  EXPECT_EQ(Node()["point"].Int(), 950);
  EXPECT_FALSE(GameData::GetMonopolyReward(0)) << "taken";
  EXPECT_EQ(Node()["point"].Int(), 950);
  GameData::PlayerData()["Monopoly"].Set("point", 10);
  EXPECT_FALSE(GameData::GetMonopolyReward(1)) << "too dear";
  // `exchange` is a bit mask of taken entries. Only bit 0 is set, so the refused entry 1 left no
  // trace.
  EXPECT_EQ(Node()["exchange"].Int(), 1);
  GameData::PlayerData()["Monopoly"].Set("point", 1000);
  EXPECT_TRUE(GameData::GetMonopolyReward(1));
  EXPECT_TRUE(GameData::GetMonopolyReward(2));
  EXPECT_TRUE(DiceBoard::StageOpen(1));
  EXPECT_FALSE(DiceBoard::StageOpen(2));
}

TEST_F(DiceBoardTest, TheAlbumBonusWantsAllNinePiecesAndPaysOnce) {
  // 255 sets bits 0 to 7, eight of the nine pieces. Piece 8 adds the last bit and makes 511.
  Enter(0, 0, 0, R"({"state": 255, "new": 0, "receive": false})");
  EXPECT_FALSE(DiceBoard::ClaimAlbum());
  GameData::CollectMonopolyPuzzle(8);
  // Read after the last piece has been added, so that the difference below is the bonus alone.
  const int gems = Player("Gem"), energy = Player("Energy");
  EXPECT_TRUE(DiceBoard::ClaimAlbum());
  EXPECT_FALSE(DiceBoard::ClaimAlbum());
  harness.Wait(1);
  EXPECT_EQ(Player("Gem"), gems + 80);
  EXPECT_EQ(Player("Energy"), energy + 200);
  EXPECT_TRUE(Node()["collect"]["receive"].Bool());
}

TEST_F(DiceBoardTest, AnEditionFoundOutsideItsWindowIsSettledOnceWithTheEndNotice) {
  // The board's window is never open, so a running edition that the check meets is over.
  Enter(7, 4, 450);
  const int energy = Player("Energy");
  UIManager::CheckMonopolyActive();
  harness.Wait(2);
  // 450 points are worth two energy, and the 50 left over pay nothing.
  EXPECT_EQ(Player("Energy"), energy + 2);
  EXPECT_EQ(Node()["step"].Int(), -1);
  EXPECT_EQ(Node()["point"].Int(), 450);
  EXPECT_FALSE(ActivityViews::MainEntryShown("monopolyBtn"));
  EXPECT_TRUE(Shows("活动已结束，未使用的活动积分已转换成体力发放。"));
  // The first notice has to be closed, or the check at the end would find it and take it for a
  // second one.
  harness.Tap("MonopolyNoticePage/startBtn");
  harness.Wait(1);
  // An idle board is left alone: no second payment, no second notice.
  UIManager::CheckMonopolyActive();
  harness.Wait(2);
  EXPECT_EQ(Player("Energy"), energy + 2);
  EXPECT_FALSE(UIManager::IsWindowOpen("MonopolyNoticePage"));
}

TEST_F(DiceBoardTest, BelowTheEventsLevelTheCheckLeavesTheEditionAlone) {
  Enter(7, 4, 450);
  // Enter writes level 8, so the level is lowered after the start. The edition is as much out of
  // its window as in the case above, and the level alone holds the settlement back.
  GameData::PlayerData().Set("Level", 7);
  UIManager::CheckMonopolyActive();
  harness.Wait(2);
  EXPECT_EQ(Node()["step"].Int(), 7);
  EXPECT_FALSE(UIManager::IsWindowOpen("MonopolyNoticePage"));
}

// ---- The window ----

TEST_F(DiceBoardTest, ARealRollWalksTheTokenToTheSavedLandingAndFreesTouch) {
  Enter(0, 3);
  MonopolyPage& page = OpenPage();
  harness.Tap("MonopolyPage/startBtn");
  harness.Wait(0.2);
  EXPECT_TRUE(LoadingPage::IsBlockShown());
  // The save already holds the landing 0.2 seconds after the tap, while touch is still blocked for
  // the walk.
  const int landing = Node()["step"].Int();
  // One of three dice is spent. A roll of 1 to 6 from cell 0 can't come back to it, so the added
  // die for a landing on 0 doesn't come into play.
  EXPECT_EQ(Node()["dice"].Int(), 2 + (landing == 0 ? 1 : 0));
  EXPECT_GE(landing, 1);
  EXPECT_LE(landing, 6);
  harness.Wait(7);
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  EXPECT_EQ(page.CurStep(), landing);
  EXPECT_TRUE(Shows("2"));
}

TEST_F(DiceBoardTest, AWalkPastTheStartEndsOnItsCellAndOneEndingOnTheStartPlaysIt) {
  Enter(19, 4);
  MonopolyPage& page = OpenPage();
  // 19 + 3 = 22 wraps to cell 2. The pass over the start gives back the die that the roll cost, so
  // four remain.
  page.RollWith(3);
  harness.Wait(5);
  EXPECT_EQ(Node()["step"].Int(), 2);
  EXPECT_EQ(Node()["dice"].Int(), 4) << "one spent, one for the pass";
  EXPECT_EQ(page.CurStep(), 2);
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  // Two rolls of 6 go from 2 over 8 to 14 and bring the dice from 4 to 2. The next 6 then ends
  // exactly on the start: 14 + 6 = 20.
  for (int roll : {6, 6}) {
    page.RollWith(roll);
    harness.Wait(7);
  }
  // The start cell's die shows as the token arrives on it, once.
  page.RollWith(6);
  // The wait is timed to the token's arrival, while the text for the die is still on screen.
  harness.Wait(6.2);
  EXPECT_TRUE(Shows("获得骰子"));
  harness.Wait(1);
  EXPECT_EQ(Node()["step"].Int(), 0);
  EXPECT_EQ(Node()["dice"].Int(), 2) << "one spent, the start cell's own";
  EXPECT_EQ(page.CurStep(), 0);
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  // Reopened, the token stands where the walk ended.
  page.CloseWindow();
  harness.Wait(1);
  OpenPage();
  EXPECT_EQ(page.CurStep(), 0);
}

TEST_F(DiceBoardTest, AnEnergyLandingCountsTheHudUpOnlyWhileNoStopwatchRuns) {
  for (const bool stopwatch : {false, true}) {
    Enter(6, 1);
    // An hour's stopwatch is set before the page opens. It changes only the counter on the HUD;
    // the ten energy reach the save in both rounds.
    if (stopwatch) GameData::ChessBoard().Set("Stopwatch", kAt + 3600);
    MonopolyPage& page = OpenPage();
    const int energy = Player("Energy");
    page.RollWith(3);  // cell 9: ten energy
    harness.Wait(5);
    EXPECT_EQ(Player("Energy"), energy + 10) << stopwatch;
    EXPECT_EQ(GameData::CounterOf(GameData::Counter::kEnergy).Counting(), !stopwatch) << stopwatch;
    harness.Wait(3);
    // The next round calls Enter again and needs the game stopped first.
    harness.Stop();
  }
}

TEST_F(DiceBoardTest, APuzzleLandingShowsThePieceAndItsReward) {
  Enter(0, 1);
  MonopolyPage& page = OpenPage();
  const int gems = Player("Gem");
  page.RollWith(5, 2);
  harness.Wait(6);
  // The piece's index counts from 0 and its label from 1, so piece 2 is shown as number 3.
  EXPECT_TRUE(Shows("相册拼图3"));
  EXPECT_TRUE(Shows("x10"));
  EXPECT_EQ(Player("Gem"), gems + 10);
  EXPECT_TRUE(HasControl("monopolyRewardCloseBtn"));
  harness.Tap("monopolyRewardCloseBtn");
  harness.Wait(1);
  // The album marks the new piece once, and then no more.
  harness.Tap("MonopolyPage/monopolyCollectBtn");
  harness.Wait(1);
  // Opening the album clears the mark in the save. With one piece of nine the hint is shown and
  // the button for the bonus is absent.
  EXPECT_EQ(Node()["collect"]["new"].Int(), 0);
  EXPECT_TRUE(Shows("集齐全部拼图可领取奖励"));
  EXPECT_FALSE(HasControl("monopolyCollectReceiveBtn"));
}

TEST_F(DiceBoardTest, TheThirdPressWithoutDiceOpensTheShopInsteadOfTheTip) {
  Enter(0, 0);
  OpenPage();
  for (int press = 0; press < 2; ++press) {
    harness.Tap("MonopolyPage/startBtn");
    harness.Wait(0.3);
    EXPECT_TRUE(Shows("请收集更多骰子再来游玩")) << press;
    // Gives the tip time to go, so that the second press has to show its own.
    harness.Wait(1.5);
    EXPECT_FALSE(UIManager::IsWindowOpen("MonopolyShopPage"));
  }
  harness.Tap("MonopolyPage/startBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("MonopolyShopPage"));
  EXPECT_EQ(Node()["dice"].Int(), 0);
  EXPECT_EQ(Node()["step"].Int(), 0);
}

TEST_F(DiceBoardTest, TheFirstPackCountsItsPurchasesAndTheShopShowsThem) {
  Enter(0, 0);
  // Makes the server accept the payment, so the purchase runs through to its dice.
  harness.Server(Json::Object({{"pay", "accept"}}));
  PopManager::PopWindowImmediate("MonopolyShopPage");
  harness.Wait(1);
  harness.Tap("MonopolyShopPage/payBtn#0");
  harness.Wait(5);
  EXPECT_EQ(Node()["payCount"].Int(), 1);
  EXPECT_EQ(Node()["dice"].Int(), 10);
  harness.Tap("ReceivedPage/closeBtn");
  harness.Wait(1);
  EXPECT_TRUE(Shows("已购1次"));
}

TEST_F(DiceBoardTest, AStageOpensAsItsLastEntryIsTakenAndADecorationLeavesForTheStory) {
  Enter(0, 0, 5000);
  OpenPage();
  harness.Tap("MonopolyPage/monopolyExchangeBtn");
  harness.Wait(1);
  harness.Tap("MonopolyPage/exchangeBtn#3");
  // A short wait, since the tip for a locked entry doesn't stay long.
  harness.Wait(0.3);
  EXPECT_TRUE(Shows("尚未解锁"));
  harness.Wait(1.5);
  for (int entry = 0; entry < 3; ++entry) Take(entry);
  // Entries 0 to 2 give the mask 1 + 2 + 4 = 7, and entries 3 to 5 bring it to 63.
  EXPECT_EQ(Node()["exchange"].Int(), 7);
  EXPECT_TRUE(UIManager::IsWindowOpen("MonopolyPage")) << "a reward leaves the window open";
  // Stage 2 opened at once, without reopening anything.
  for (int entry = 3; entry < 6; ++entry) Take(entry);
  EXPECT_EQ(Node()["exchange"].Int(), 63);
  // Its third entry is the first decoration: the question shows its name, the answer leaves for its story.
  harness.Tap("MonopolyPage/exchangeBtn#8");
  harness.Wait(1);
  EXPECT_TRUE(Shows("公园花坛"));
  // Declining closes only the question, and the exchange stays open for entries 6 and 7.
  harness.Tap("MonopolyPage/monopolyConfirmCloseBtn");
  harness.Wait(1);
  Take(6);
  Take(7);
  harness.Tap("MonopolyPage/exchangeBtn#8");
  harness.Wait(1);
  // Confirmed by hand and not through Take, since this entry brings no reward window but closes
  // the page and starts a story.
  harness.Tap("MonopolyPage/monopolyConfirmBtn");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("MonopolyPage"));
  EXPECT_TRUE(PlotManager::isPlot());
  EXPECT_EQ(MonopolyPage::index(), 0);
  EXPECT_EQ(Node()["renovate"][0].Dump(), "[0,1]");
}

TEST_F(DiceBoardTest, AStopDuringTheWalkKeepsTheLanding) {
  Enter(0, 2);
  MonopolyPage& page = OpenPage();
  page.RollWith(4);
  // Two seconds fall in the middle of the walk, so the stop comes before the token has arrived.
  harness.Wait(2);
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  // Started again without NewSave, the game reads back what the roll had saved: the landing on 4
  // and one of two dice.
  EXPECT_EQ(Node()["step"].Int(), 4);
  EXPECT_EQ(Node()["dice"].Int(), 1);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  MonopolyPage& again = OpenPage();
  EXPECT_EQ(again.CurStep(), 4);
}

TEST_F(DiceBoardTest, TheNoticeSaysWhetherTheBoardBeginsOrHasEnded) {
  Enter(-1, 0);
  // The flag picks the notice: true announces the start and false the end, with a different text
  // and button label.
  PopManager::PopWindowImmediate("MonopolyNoticePage", {true});
  harness.Wait(1);
  EXPECT_TRUE(Shows("在有限的时间内尽可能获得更多的奖励！"));
  EXPECT_TRUE(Shows("开始"));
  harness.Tap("MonopolyNoticePage/startBtn");
  harness.Wait(1);
  PopManager::PopWindowImmediate("MonopolyNoticePage", {false});
  harness.Wait(1);
  EXPECT_TRUE(Shows("活动已结束，未使用的活动积分已转换成体力发放。"));
  EXPECT_TRUE(Shows("继续"));
}

}  // namespace

namespace {

TEST_F(DiceBoardTest, TheTutorialGoesFromTheRulesToTheFirstRoll) {
  Enter(0, 2);
  MonopolyPage& page = OpenPage();
  // Started directly at its first step, so the case doesn't depend on when the game would bring
  // the guide up.
  GuidePage::CheckFeatureGuide("monopoly", 1, {});
  harness.Wait(1);
  ASSERT_TRUE(guide::FeatureGuideRuns("monopoly"));
  harness.Tap("MonopolyPage/monopolyRulesBtn");
  harness.Wait(4);
  harness.Tap("monopolyRulesCloseBtn");
  harness.Wait(1);
  // Reading and closing the rules moves the guide on without ending it; the first press of the
  // start button ends it.
  EXPECT_TRUE(guide::FeatureGuideRuns("monopoly"));
  harness.Tap("MonopolyPage/startBtn");
  harness.Wait(0.5);
  EXPECT_FALSE(guide::FeatureGuideRuns("monopoly"));
  EXPECT_FALSE(GuidePage::isGuiding());
  harness.Wait(7);
  // The roll starts on cell 0 and can't return there, so the sum is the one die left plus the one
  // spent.
  EXPECT_EQ(Node()["dice"].Int() + (Node()["step"].Int() == 0 ? 0 : 1), 2);
  EXPECT_EQ(page.CurStep(), Node()["step"].Int());
}

}  // namespace
