// The board's event bar shows while any of its widgets does, or while the week slot holds an event.
#include "board/event_bar.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "support/harness.h"
#include "ui/main_screen/main_scene.h"

namespace {

SHELLBAY_BOARD_WIDGET(TestLadder, {.name = "cookSlider_testLadder", .layout = "HudButton", .order = 2});
SHELLBAY_BOARD_WIDGET(TestKeys, {.name = "cookSlider_testKeys", .layout = "HudButton", .order = 1});

class EventBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
  }
  test::Harness harness;
};

TEST_F(EventBarTest, TheWidgetsAreBuiltHiddenInOrderInThePanel) {
  const engine::Node panel = EventBar::Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel, ui::Scene().cookArea.Find("boardBar/weeklyActivityPanel"));
  EXPECT_FALSE(panel.Active());
  const engine::Node keys = EventBar::Widget("cookSlider_testKeys");
  const engine::Node ladder = EventBar::Widget("cookSlider_testLadder");
  ASSERT_TRUE(keys && ladder);
  EXPECT_EQ(keys.Parent(), panel);
  EXPECT_FALSE(keys.Active());
  EXPECT_LT(keys.SiblingIndex(), ladder.SiblingIndex());
  EXPECT_FALSE(EventBar::Widget("cookSlider_none"));
  EXPECT_THROW(EventBar::RegisterBoardWidget({.name = "cookSlider_testKeys", .layout = "HudButton"}), std::logic_error);
}

TEST_F(EventBarTest, OneEventsEndNeverHidesAnothersWidget) {
  struct Step {
    const char* what;
    const char* widget;
    bool shown;
    std::string weekCode;
    bool barShown;
  };
  const Step steps[] = {
      {"the first widget shows", "cookSlider_testKeys", true, "", true},
      {"a second one shows", "cookSlider_testLadder", true, "", true},
      {"one ends: the other keeps the bar", "cookSlider_testKeys", false, "", true},
      {"both have ended", "cookSlider_testLadder", false, "", false},
      {"a week event with a code keeps the bar", "cookSlider_testLadder", false, "Floor_1", true},
      {"a week slot without a code does not", "cookSlider_testLadder", false, "", false},
  };
  const int64_t now = TimerManager::NowT();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    GameConfig::SetActivity(GameConfig::kWeekActivitySlot, {.code = step.weekCode, .startT = now, .endT = now + 60});
    EventBar::ShowWidget(step.widget, step.shown);
    EXPECT_EQ(EventBar::Widget(step.widget).Active(), step.shown);
    EXPECT_EQ(EventBar::Panel().Active(), step.barShown);
  }
}

}  // namespace
