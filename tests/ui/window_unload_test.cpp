// A closed window lets go of its items and pictures a moment after its close, and its next opening builds it anew
// from the save.
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "engine/platform/probe.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class WindowUnload : public UiTest {
 protected:
  /// Whether a shown text begins with `prefix`.
  static bool ShowsStarting(std::string_view prefix) {
    for (const std::string& shown : engine::probe::ShownTexts()) {
      if (shown.starts_with(prefix)) return true;
    }
    return false;
  }

  void OpenLevelPage() {
    harness.Open("LevelPage");
    harness.Wait(1);
    ASSERT_TRUE(UIManager::IsWindowOpen("LevelPage"));
  }
};

TEST_F(WindowUnload, AClosedWindowGoesAMomentLaterAndComesBackWholeFromTheSave) {
  StartGame([](test::Harness& harness) { harness.SetDocument("player", "/Level", 6); });
  test::CloseStartWindows(harness);
  OpenLevelPage();
  UIManager::CloseIfOpen("LevelPage");
  harness.Wait(1);
  ASSERT_NE(UIManager::FindWindow("LevelPage"), nullptr) << "kept for a moment after its close";
  // Opened again within that moment, it is the same window, and its close starts the moment afresh.
  const ui::BaseWindow* kept = UIManager::FindWindow("LevelPage");
  OpenLevelPage();
  EXPECT_EQ(UIManager::FindWindow("LevelPage"), kept);
  UIManager::CloseIfOpen("LevelPage");
  harness.Wait(2);
  EXPECT_NE(UIManager::FindWindow("LevelPage"), nullptr);
  harness.Wait(2);
  EXPECT_EQ(UIManager::FindWindow("LevelPage"), nullptr) << "unloaded";
  EXPECT_TRUE(HudIn());

  // What the save gained meanwhile shows at the next opening, in a window built anew.
  GameData::PlayerData().Set("Exp", 3);
  OpenLevelPage();
  EXPECT_TRUE(ShowsStarting("3/"));
  EXPECT_TRUE(Shows("6"));
  UIManager::CloseIfOpen("LevelPage");
  harness.Wait(1);
  EXPECT_TRUE(HudIn());
}

TEST_F(WindowUnload, AWindowStaysWhileTheTutorialsHandStandsOnIt) {
  StartGame([](test::Harness& harness) { harness.SetDocument("player", "/Level", 6); });
  test::CloseStartWindows(harness);
  OpenLevelPage();
  // A window that a tutorial points into is read again by the tutorial once it opens the window anew.
  ui::BaseWindow* window = UIManager::FindWindow("LevelPage");
  GuidePage::RefreshClickPointer(window->Root().Find("levelStartBtn"));
  UIManager::CloseIfOpen("LevelPage");
  harness.Wait(5);
  EXPECT_NE(UIManager::FindWindow("LevelPage"), nullptr);
  // The hand goes home, and the window with its next moment.
  GuidePage::RemoveClickPointer();
  harness.Wait(1);
  EXPECT_EQ(UIManager::FindWindow("LevelPage"), nullptr);
}

TEST_F(WindowUnload, AStepThatEndsTakesItsHandHomeAndTheWindowItStoodOnGoes) {
  StartGame([](test::Harness& harness) { harness.SetDocument("player", "/Level", 6); });
  test::CloseStartWindows(harness);
  OpenLevelPage();
  GuidePage::ExcuteStep("memoir", 0, UIManager::FindWindow("LevelPage")->Root().Find("levelStartBtn"));
  GuidePage::RefreshClickPointer(UIManager::FindWindow("LevelPage")->Root().Find("levelStartBtn"));
  GuidePage::StopStep();
  UIManager::CloseIfOpen("LevelPage");
  harness.Wait(5);
  EXPECT_EQ(UIManager::FindWindow("LevelPage"), nullptr) << "the ended step's hand still holds the window";
  // A later step still has its hand (the game logs an error, and fails the test, for a hand gone with the window).
  GuidePage::ExcuteStep("memoir", 0, ui::Scene().memoirBtn);
  GuidePage::RefreshGuidePage(true);
  harness.Wait(0.5);
  GuidePage::StopStep();
  harness.Wait(0.5);
}

}  // namespace
}  // namespace ui_test
