// The board's event bar shows while any of its widgets does, or while the week slot holds an event.
#include "board/event_bar.h"

#include <gtest/gtest.h>

#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "engine/scene/widgets.h"
#include "support/harness.h"
#include "ui/main_screen/main_scene.h"

namespace {

SHELLBAY_BOARD_WIDGET(TestLadder, {.name = "cookSlider_testLadder", .layout = "HudButton", .order = 2});
SHELLBAY_BOARD_WIDGET(TestKeys, {.name = "cookSlider_testKeys", .layout = "HudButton", .order = 1});
// Enough more that, with the bar's own buttons, the column holds far more than it shows at once.
SHELLBAY_BOARD_WIDGET(TestCards, {.name = "cookSlider_testCards", .layout = "CookSlider", .order = 3});
SHELLBAY_BOARD_WIDGET(TestChest, {.name = "cookSlider_testChest", .layout = "HudButton", .order = 4});
SHELLBAY_BOARD_WIDGET(TestBubble, {.name = "cookSlider_testBubble", .layout = "HudButton", .order = 5});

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

// With every widget and button of the column shown, each one can be brought into the column's view by its scroll, and
// a real tap there reaches it rather than whatever lies near it.
class EventColumnTest : public board_test::BoardTest {};

TEST_F(EventColumnTest, EveryShownWidgetAndButtonOfTheColumnTakesARealTap) {
  StartBoard({});
  const engine::ScrollView column = ui::Scene().cookArea.Find("boardBar/boardEvents");
  ASSERT_TRUE(column);
  for (const char* name : {"cookSlider_testKeys", "cookSlider_testLadder", "cookSlider_testCards",
                           "cookSlider_testChest", "cookSlider_testBubble"}) {
    EventBar::ShowWidget(name, true);
  }
  const engine::Node content = column.Content();
  for (const char* name : {"specialBtn", "costMultipleBtn"}) content.Find(name).SetActive(true);
  harness.Wait(1);
  ASSERT_GT(column.Range().y, 0) << "the column holds more than it shows, so it scrolls";

  // The card widget is the real layout: its button shows when its event does.
  EventBar::Widget("cookSlider_testCards").Find("btn_activty").SetActive(true);
  harness.Wait(1);
  std::vector<std::pair<engine::Node, std::string>> targets;
  for (const engine::Node& row : content.Children()) {
    if (!row.Active()) continue;
    if (row == EventBar::Panel()) {
      for (const engine::Node& widget : row.Children()) {
        if (!widget.Active()) continue;
        if (widget.Name() == "cookSlider_testCards") {
          targets.emplace_back(widget.Find("btn_activty"), widget.Name() + "/btn_activty");
        } else {
          targets.emplace_back(widget, widget.Name());
        }
      }
    } else {
      targets.emplace_back(row, row.Name());
    }
  }
  ASSERT_GE(targets.size(), 7U);
  for (const auto& [target, path] : targets) {
    ASSERT_TRUE(target);
    SCOPED_TRACE(path);
    int taps = 0;
    engine::Button(target).OnClick([&taps] { ++taps; });
    column.SetNormalizedPosition(column.PositionCentering(target));
    harness.Wait(1);
    EXPECT_NO_THROW(harness.Tap(path));
    harness.Wait(1);
    CloseWindows(harness);
    EXPECT_GE(taps, 1) << "the tap reached it";
  }
}

}  // namespace
