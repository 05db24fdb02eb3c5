// Reaching a level: the level-up window shows what it brought, and its close switches on what the level opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/board_activity/activity_slot.h"
#include "board/chess_board.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "ui/base_window.h"
#include "ui/level/level_unlocks.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Rows of a feature: one at a level of its own, one behind the game's own empty row of level 11, and one that runs
// beside that row.
int& OwnRowRuns() {
  static int runs = 0;
  return runs;
}
int& ShadowedRowRuns() {
  static int runs = 0;
  return runs;
}
SHELLBAY_LEVEL_UNLOCK(TestOwnLevel, {.order = 1000, .level = [] { return 77; }, .run = [] { ++OwnRowRuns(); }});
int& AlongsideRowRuns() {
  static int runs = 0;
  return runs;
}
SHELLBAY_LEVEL_UNLOCK(
    TestAlongside, {.order = 106, .level = [] { return 11; }, .run = [] { ++AlongsideRowRuns(); }, .alongside = true});
SHELLBAY_LEVEL_UNLOCK(TestShadowed, {.order = 105, .level = [] { return 11; }, .run = [] { ++ShadowedRowRuns(); }});

class LevelUp : public UiTest {
 protected:
  void SetUp() override { StartGame(); }

  /// The level-up window at `level`, closed by the player.
  void LevelUpTo(int level) {
    // What the previous level's unlock opened (an offer, a tutorial) is left, so that this level's page can be tapped.
    for (const std::string& window : Open()) harness.Tap(window + "/closeBtn");
    harness.Wait(0.5);
    GuidePage::StopStep();
    // Ending the tutorial lets out what it held back.
    harness.Wait(0.5);
    for (const std::string& window : Open()) harness.Tap(window + "/closeBtn");
    harness.Wait(0.5);
    GameData::PlayerData().Set("Level", level);
    GameData::Run().waitAct = true;
    PopManager::PopWindow("UpgradePage");
    harness.Wait(1.5);
    ASSERT_EQ(Open(), std::vector<std::string>{"UpgradePage"});
    harness.Tap("UpgradePage/closeBtn");
    harness.Wait(0.5);
  }

  /// Closes what the level has queued (the starter offer, the boost window), as the player would.
  std::vector<std::string> CloseQueued() {
    std::vector<std::string> closed;
    for (std::vector<std::string> open = Open(); !open.empty(); open = Open()) {
      closed.push_back(open.back());
      UIManager::FindWindow(open.back())->CloseWindow();
      harness.Wait(0.5);
    }
    return closed;
  }
};

TEST_F(LevelUp, EachUnlockAppearsAtItsLevel) {
  const ui::MainScene& scene = ui::Scene();
  struct Case {
    int level;
    engine::Node button;
  };
  const Case cases[] = {
      {4, scene.starterReward.button}, {5, scene.trackBtn},       {9, scene.illustratBtn},
      {10, scene.memoirBtn},           {13, scene.growthFundBtn}, {20, scene.communityBtn},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    EXPECT_FALSE(each.button.Active());
    LevelUpTo(each.level);
    if (each.level == 4) {
      // The starter offer runs one day from the close, and its page follows the level-up window.
      EXPECT_NEAR(GameData::PlayerData()["StarterReward"].Long() - TimerManager::NowT(), 86400, 1);
      EXPECT_EQ(Open(), std::vector<std::string>{"StarterRewardPage"});
    }
    CloseQueued();
    EXPECT_TRUE(each.button.Active());
    EXPECT_FALSE(GameData::Run().waitAct) << "the activities' hold is released";
  }
  EXPECT_TRUE(ChessBoard::Widgets().costMultipleBtn.Active());
}

TEST_F(LevelUp, ALevelWithoutARowOpensNothingButStillReleasesTheHold) {
  LevelUpTo(12);
  EXPECT_FALSE(GameData::Run().waitAct);
  EXPECT_FALSE(ui::Scene().growthFundBtn.Active());
  EXPECT_FALSE(ui::Scene().communityBtn.Active());
}

TEST_F(LevelUp, AFeaturesRowRunsAtItsLevelUnlessAnEarlierRowMatchesFirst) {
  OwnRowRuns() = ShadowedRowRuns() = AlongsideRowRuns() = 0;
  ui::RunLevelUnlocks(77);
  ui::RunLevelUnlocks(76);
  EXPECT_EQ(OwnRowRuns(), 1);
  // The game's own empty row of level 11 (order 100) comes first and ends the search.
  ui::RunLevelUnlocks(11);
  EXPECT_EQ(ShadowedRowRuns(), 0);
  // A row beside it runs all the same, once.
  EXPECT_EQ(AlongsideRowRuns(), 1);
}

TEST_F(LevelUp, TheBoostWindowComesOnceAndLevelFiftyChoosesTheBoostOfTwo) {
  // The new player's save has every side tutorial started; clear the boost's.
  Json player = GameData::PlayerData();
  player.Set("SideGuide", player["SideGuide"].Int() & ~(1 << static_cast<int>(GuideType::EnergyMultiple)));
  // A level may bring the level pack's offer as well.
  const auto boostWindows = [](const std::vector<std::string>& closed) {
    return std::count(closed.begin(), closed.end(), "CostMultipleWindow");
  };
  LevelUpTo(20);
  EXPECT_TRUE(GameData::GuideStarted(GuideType::EnergyMultiple));
  // The community's tutorial, which the level begins, goes first; the boost window waits for the queue to resume.
  EXPECT_TRUE(Open().empty());
  GuidePage::StopStep();
  PopManager::Resume();
  harness.Wait(0.5);
  EXPECT_EQ(boostWindows(CloseQueued()), 1);
  LevelUpTo(50);
  EXPECT_EQ(boostWindows(CloseQueued()), 1);
  EXPECT_EQ(GameData::ChessBoard()["CostMultiple"].Int(), 2);
  EXPECT_EQ(harness.Get("board", "/CostMultiple").Int(), 2);
}

TEST_F(LevelUp, ALevelsTutorialKeepsItsButtonAboveTheLevelPackThatTheLevelOffers) {
  // Level 10 begins the memoir's tutorial on a main-screen button, and is one of the level pack's levels. The week's
  // board activity has begun already, so that its window does not join the level's.
  const BoardActivity::Window week = BoardActivity::WindowAt(TimerManager::NowT());
  GameData::PlayerData().Set("Activity", Json::Object({{"type", week.type},
                                                       {"step", 0},
                                                       {"coin", 0},
                                                       {"startT", week.startT},
                                                       {"endT", week.endT},
                                                       {"pop", true}}));
  LevelUpTo(10);
  harness.Wait(1);
  EXPECT_TRUE(Open().empty()) << "no window hides the button under the tutorial's mask";
  const std::vector<std::string> parked = PopManager::ParkedWindows();
  EXPECT_NE(std::find(parked.begin(), parked.end(), "LevelPackPage"), parked.end()) << "the pack waits its turn";
  harness.Tap("memoirBtn");
  harness.Wait(1);
  EXPECT_EQ(Open(), std::vector<std::string>{"MemoirPage"});
}

TEST_F(LevelUp, TheShareBonusIsPaidOncePerOpening) {
  GameData::PlayerData().Set("Level", 12);
  PopManager::PopWindow("UpgradePage");
  harness.Wait(1.5);
  const int energy = GameData::PlayerData()["Energy"].Int();
  // The share button is hidden as the window opens; press it as the window's layout would once shown.
  const engine::Button share = UIManager::FindWindow("UpgradePage")->Root().Find("upgradeShareBtn");
  share.Click();
  share.Click();
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), energy + 25);
}

}  // namespace
}  // namespace ui_test
