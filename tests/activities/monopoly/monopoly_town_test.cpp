// The dice board in the town: the scene of a redeemed decoration builds it in the park and leaves the story alone, and
// the overview of its decorations gives the map back to the board's window.
#include "activities/monopoly/monopoly_town.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/monopoly/monopoly_page.h"
#include "core/save/game_data.h"
#include "engine/scene/scene.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/window_registry.h"

namespace {

class DiceBoardTownTest : public ::testing::Test {
 protected:
  /// A player in the town while a decoration event's first cycle runs.
  void Start() {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 7);
    harness.SetDocument("player", "/Guide", -1);
    test::InFirstDecorationCycle(harness);
    test::CalendarWithoutSeasonPass(harness);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    test::CloseOpenWindows(harness);
  }
  engine::Node EventPanel() { return engine::Node(ui::Scene().Root()).Find("eventPanel"); }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

// The dice board's scene from its start: its camera, its talk and its build, and the story's task still to do.
TEST_F(DiceBoardTownTest, TheScenePlaysToItsDecoration) {
  Start();
  MonopolyPage::index() = 2;
  const Json player = GameData::PlayerData();
  const std::string renovate = player["Renovate"].Dump();
  const int day = player["Day"].Int(), task = player["Task"].Int();
  PlotManager::ShowStoryMask(DiceBoard::kDecorationScene);
  for (int i = 0; i < 40 && PlotManager::isPlot(); ++i) {
    // The player reads each line to its end, then goes on.
    const std::string shown = harness.Screen()["controls"].Dump();
    if (shown.find("continueBtn") != std::string::npos) {
      harness.Tap("continueBtn");
    } else if (shown.find("nextBtn") != std::string::npos) {
      harness.Tap("nextBtn");
    }
    harness.Wait(0.5);
  }
  EXPECT_FALSE(PlotManager::isPlot());
  EXPECT_EQ(engine::SceneRoot().Find("weekActivityPanel").FindAll("Monopoly_2_0").size(), 1u);
  EXPECT_EQ(player["Renovate"].Dump(), renovate);
  EXPECT_EQ(player["Day"].Int(), day);
  EXPECT_EQ(player["Task"].Int(), task);
}

// Leaving the overview goes back to the dice board, and never to the decoration event that runs beside it.
TEST_F(DiceBoardTownTest, LeavingTheOverviewGoesBackToTheDiceBoard) {
  Start();
  DiceBoard::ShowAllDecorations("掷骰子赢装饰！");
  harness.Wait(1);
  const engine::Node weekPanel = engine::Node(ui::Scene().Root()).Find("weekActivityPanel");
  EXPECT_FALSE(weekPanel.Active());
  MapManager::LeaveAllPreview();
  harness.Wait(1.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("MonopolyPage"));
  EXPECT_TRUE(weekPanel.Active());
  EXPECT_TRUE(EventPanel().Active()) << "the decoration event's slots were never hidden";
  EXPECT_FALSE(UIManager::IsWindowOpen("MonthEventPage_1"));
}

}  // namespace
