// The board's event bar shows while any of its widgets does, or while the week slot holds an event.
#include "board/event_bar.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/chess_board.h"
#include "board/event_column.h"
#include "board_fixture.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "engine/platform/probe.h"
#include "engine/scene/scene.h"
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

// The start builds only the widgets that it asks for; each lands in its place in the order, takes what waited for it,
// and the rest follow a frame apart, so that the bar ends as it would have been built at once.
TEST_F(EventBarTest, AWidgetIsBuiltWhenAskedForAndTheRestFollowInTheirOrder) {
  // A bar of its own, taken as the main screen takes its panel at the start.
  const engine::Node panel = engine::Instantiate("TownGroup", engine::SceneRoot());
  ASSERT_TRUE(panel);
  EventBar::Build(panel);
  EXPECT_EQ(EventBar::Panel(), panel);
  EXPECT_EQ(panel.ChildCount(), 0);
  const std::vector<EventBar::BoardWidget>& all = EventBar::AllBoardWidgets();
  const std::string last = all.back().name;
  int taken = 0;
  EventBar::WhenBuilt(last, [&](const engine::Node& widget) {
    ++taken;
    EXPECT_EQ(widget.Name(), last);
    EXPECT_FALSE(widget.Active());
  });
  EventBar::ShowWidget(last, false);
  EXPECT_FALSE(panel.TryFind(last)) << "hiding a widget builds nothing";
  EXPECT_EQ(taken, 0);

  const engine::Node bubble = EventBar::Widget("cookSlider_testBubble");
  const engine::Node keys = EventBar::Widget("cookSlider_testKeys");
  ASSERT_TRUE(bubble && keys);
  EXPECT_LT(keys.SiblingIndex(), bubble.SiblingIndex()) << "built out of turn, each still stands in its order";

  harness.Wait(static_cast<int>(all.size()) + 2);
  EXPECT_EQ(taken, 1);
  std::vector<std::string> built;
  for (const engine::Node& widget : panel.Children()) built.push_back(widget.Name());
  std::vector<std::string> registered;
  for (const EventBar::BoardWidget& widget : all) registered.push_back(widget.name);
  EXPECT_EQ(built, registered);
  int again = 0;
  EventBar::WhenBuilt(last, [&](const engine::Node&) { ++again; });
  EXPECT_EQ(again, 1) << "a widget already built answers at once";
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

// The column shows whole entries edge to edge, so a red dot that stood out of its entry would peek over the page above
// or beside the page button. Every layout that the column holds keeps its dots, a count in them too, inside itself.
TEST_F(EventBarTest, EveryRedDotOfAColumnEntryStaysInsideTheEntry) {
  const engine::Node holder = EventBar::Panel();
  ASSERT_TRUE(holder);
  holder.SetActive(true);
  for (const char* layout :
       {"HudButton", "CookSlider", "GewlCookSlider", "ButterFlyCookSlider", "PuggsyCookSlider", "ActivityWidget",
        "BingoCookSlider", "FloorCookSlider", "HamburgerCookSlider", "LotteryCookSlider", "OneDayCookSlider",
        "TreasureHuntCookSlider", "ChestActivityCookSlider", "ActivityCookSlider"}) {
    SCOPED_TRACE(layout);
    const engine::Node entry = engine::Instantiate(layout, holder);
    ASSERT_TRUE(entry);
    entry.SetActive(true);
    if (const engine::Node button = entry.TryFind("btn_activty")) button.SetActive(true);
    for (const char* name : {"redPoint", "go_redPoint"}) {
      for (const engine::Node& dot : entry.FindAll(name)) {
        dot.SetActive(true);
        if (const engine::Label count = dot.TryFind("redPointNum")) count.SetText("12");
      }
    }
    harness.Wait(0.1);
    const engine::Rect box = entry.WorldRect();
    for (const char* name : {"redPoint", "go_redPoint"}) {
      for (const engine::Node& dot : entry.FindAll(name)) {
        const engine::Rect rect = dot.WorldRect();
        EXPECT_GE(rect.min.x, box.min.x - 0.5f) << name;
        EXPECT_LE(rect.max.x, box.max.x + 0.5f) << name;
        EXPECT_GE(rect.min.y, box.min.y - 0.5f) << name;
        EXPECT_LE(rect.max.y, box.max.y + 0.5f) << name << " stands above the entry";
      }
    }
    entry.Destroy();
  }
}

// With every widget and button of the column shown, each one can be brought into the column's view by its page
// button, and a real tap there reaches it rather than whatever lies near it.
class EventColumnTest : public board_test::BoardTest {
 protected:
  /// Enters the board with every test widget and the bar's own buttons shown; the column.
  engine::ScrollView ShowEverything() {
    StartBoard({});
    const engine::ScrollView column = ui::Scene().cookArea.Find("boardBar/boardEvents");
    for (const char* name : {"cookSlider_testKeys", "cookSlider_testLadder", "cookSlider_testCards",
                             "cookSlider_testChest", "cookSlider_testBubble"}) {
      EventBar::ShowWidget(name, true);
    }
    for (const char* name : {"specialBtn", "costMultipleBtn"}) column.Content().Find(name).SetActive(true);
    harness.Wait(1);
    return column;
  }
};

TEST_F(EventColumnTest, EveryShownWidgetAndButtonOfTheColumnTakesARealTap) {
  const engine::ScrollView column = ShowEverything();
  ASSERT_TRUE(column);
  const engine::Node content = column.Content();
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
    // The page button turns the column until the entry shows, as a player would reach it.
    bool tapped = false;
    for (size_t turn = 0; turn <= EventColumn::PageTops().size() && !tapped; ++turn) {
      // Two rows may share a name (the board's boost and the bar's copy): the tap goes where this one stands.
      if (target.Shown()) {
        const engine::Rect shown = column.WorldRect();
        const engine::Rect rect = target.WorldRect();
        if (rect.min.y >= shown.min.y - 0.5f && rect.max.y <= shown.max.y + 0.5f) {
          const Vec2 at = engine::probe::TopLeftCenter(target);
          harness.Tap(fmt::format("{},{}", static_cast<int>(at.x), static_cast<int>(at.y)));
          harness.Wait(1);
          CloseWindows(harness);
          tapped = taps > 0;
        }
      }
      if (tapped) break;
      harness.Tap("boardEventsPageBtn");
      harness.Wait(1);
    }
    EXPECT_TRUE(tapped) << "no page shows it";
    harness.Wait(1);
    CloseWindows(harness);
    EXPECT_GE(taps, 1) << "the tap reached it";
  }
}

// The column sits in the gap left of the customers and shows whole entries only: each fits its width and a page, and
// the page button under it turns through pages that between them show every entry whole, then back to the first. The
// button itself stands above the board's cells.
TEST_F(EventColumnTest, ThePageButtonShowsEveryEntryWholeAndStandsClearOfTheBoard) {
  const engine::ScrollView column = ShowEverything();
  ASSERT_TRUE(column);
  const engine::Node content = column.Content();

  std::vector<engine::Node> entries;
  for (const engine::Node& row : content.Children()) {
    if (!row.Active()) continue;
    if (row != EventBar::Panel()) {
      entries.push_back(row);
      continue;
    }
    for (const engine::Node& widget : row.Children()) {
      if (widget.Active()) entries.push_back(widget);
    }
  }
  ASSERT_GE(entries.size(), 7U);
  const engine::Rect view = column.WorldRect();
  const float pageHeight = static_cast<float>(column.GetNumber("pageHeight"));
  ASSERT_GT(pageHeight, 100);
  for (const engine::Node& entry : entries) {
    SCOPED_TRACE(entry.Name());
    const engine::Rect rect = entry.WorldRect();
    EXPECT_GE(rect.min.x, view.min.x - 0.5f) << "clipped at the left";
    EXPECT_LE(rect.max.x, view.max.x + 0.5f) << "clipped at the right";
    EXPECT_LE(rect.Size().y, pageHeight + 0.5f) << "taller than a page";
  }

  const engine::Node pageBtn = ui::Scene().cookArea.Find("boardBar/boardEventsPageBtn");
  ASSERT_TRUE(pageBtn.Shown());
  float boardTop = -1e9f;
  for (const engine::Node& cell : ChessBoard::Widgets().slotPanel.Children()) {
    boardTop = std::max(boardTop, cell.WorldRect().max.y);
  }
  EXPECT_GE(pageBtn.WorldRect().min.y, boardTop - 0.5f) << "the button lies over the board's top row";
  EXPECT_GE(column.WorldRect().min.y, pageBtn.WorldRect().max.y - 0.5f) << "the column lies over its button";

  const size_t pages = EventColumn::PageTops().size();
  ASSERT_GE(pages, 2U);
  std::set<std::string> seenWhole;
  for (size_t page = 0; page < pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(EventColumn::CurrentPage(), static_cast<int>(page));
    const engine::Rect shown = column.WorldRect();
    for (const engine::Node& entry : entries) {
      const engine::Rect rect = entry.WorldRect();
      if (rect.min.y >= shown.min.y - 0.5f && rect.max.y <= shown.max.y + 0.5f) seenWhole.insert(entry.Name());
    }
    harness.Tap("boardEventsPageBtn");
    harness.Wait(1);
  }
  EXPECT_EQ(EventColumn::CurrentPage(), 0) << "from the last page back to the first";
  EXPECT_EQ(seenWhole.size(), entries.size()) << "some entry is never shown whole";
}

}  // namespace
