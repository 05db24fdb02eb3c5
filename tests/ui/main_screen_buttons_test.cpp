// The main screen's buttons open their windows through the queue; the board's copies do the same.
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/window_registry.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class MainScreenButtons : public UiTest {
 protected:
  /// Taps `path` (after opening the menu when `inMenu`) and answers the windows then shown, closing them again.
  std::vector<std::string> TapOpens(std::string_view path, bool inMenu = false) {
    if (inMenu) harness.Tap("dropDownBtn");
    harness.Tap(path);
    harness.Wait(1);
    const std::vector<std::string> opened = Open();
    for (const std::string& window : opened) {
      // A window of a family opens from its family's layout, under its own name.
      EXPECT_EQ(UIManager::FindWindow(window)->Name(), window);
      UIManager::FindWindow(window)->CloseWindow();
    }
    harness.Wait(0.5);
    return opened;
  }
};

TEST_F(MainScreenButtons, EachButtonOpensItsWindow) {
  StartGame([](test::Harness& harness) { harness.SetDocument("player", "/Level", 6); });
  // From level 5 a start offers the shopping pack, and from 6 the board activity's window; the player closes them.
  test::CloseStartWindows(harness);
  harness.Wait(0.5);
  using Names = std::vector<std::string>;
  EXPECT_EQ(TapOpens("levelBtn"), Names{"LevelPage"});
  EXPECT_EQ(TapOpens("avatarBtn"), Names{"PersonalPage"});
  EXPECT_EQ(TapOpens("settingBtn", true), Names{"SettingPage"});
  EXPECT_EQ(TapOpens("noticeBtn", true), Names{"NoticePage"});
  EXPECT_EQ(TapOpens("MainScene/specialBtn"), Names{"SpecialPage_0"});
  EXPECT_TRUE(HudIn());
}

TEST_F(MainScreenButtons, TheShopStaysLockedUpToLevelThreeAndTheArrowShowsTheWay) {
  StartGame([](test::Harness& harness) { harness.SetDocument("player", "/Level", 2); });
  EXPECT_TRUE(ui::Scene().arrow.Active());
  harness.Tap("shopBtn");
  EXPECT_TRUE(Shows("4级解锁"));
  harness.Wait(1);
  EXPECT_TRUE(Open().empty());
}

TEST_F(MainScreenButtons, TheFirstTapOnTheBoardButtonMovesTheTutorialOnAndTheCurtainSwitches) {
  StartGame([](test::Harness& harness) { harness.SetDocument("player", "/Guide", 0); });
  harness.Tap("enterCookBtn");
  EXPECT_EQ(GameData::PlayerData()["Guide"].Int(), 1) << "before the curtain";
  EXPECT_TRUE(LoadingPage::IsBlockShown());
  harness.Wait(2.5);
  EXPECT_EQ(harness.Screen()["area"].String(), "board");
  EXPECT_FALSE(LoadingPage::IsBlockShown());
}

}  // namespace
}  // namespace ui_test
