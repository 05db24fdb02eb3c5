// The timed features' side buttons: built hidden from the registry, their countdowns and dots driven by the tick.
#include "ui/main_screen/side_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/event_bar.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "ui/main_screen/main_scene.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// What the two entries of this test read; each test sets them.
struct Probe {
  int64_t endT = 0;
  bool lit = false;
  int taps = 0;
  int held = 0;
};
Probe& TestProbe() {
  static Probe probe;
  return probe;
}

SHELLBAY_SIDE_ENTRY(TestTimed, {
                                   .name = "btn_testTimed",
                                   .countdownName = "tmp_testTimedTimer",
                                   .icon = "Hud/dig",
                                   .order = -2,
                                   .boardName = "testTimedBtn",
                                   .boardCountdownName = "testTimedCountDown",
                                   .endTime = [] { return TestProbe().endT; },
                                   .count = [] { return std::to_string(TestProbe().held) + "/9"; },
                                   .countName = "tmp_testTimedCount",
                                   .redDot = [] { return TestProbe().lit; },
                                   .onTap = [] { ++TestProbe().taps; },
                               });
SHELLBAY_SIDE_ENTRY(TestEnding, {
                                    .name = "btn_testEnding",
                                    .countdownName = "tmp_testEndingTimer",
                                    .icon = "Hud/race",
                                    .bar = ui::SideBar::kRight,
                                    .order = -1,
                                    .endTime = [] { return TestProbe().endT; },
                                    .hideAtEnd = true,
                                });
SHELLBAY_SIDE_ENTRY(TestAhead, {
                                   .name = "btn_testAhead",
                                   .icon = "Hud/boost",
                                   .bar = ui::SideBar::kNone,
                                   .order = -3,
                                   .boardName = "testAheadBtn",
                                   .boardExtra = "MainDecorTitle",
                                   .boardExtraName = "testAheadTitle",
                                   .boardAhead = true,
                               });

// An entry whose board copy is one of the event bar's widgets, which the bar builds last.
SHELLBAY_BOARD_WIDGET(TestEntryWidget, {.name = "cookSlider_testEntry", .layout = "CookSlider", .order = 100000});
SHELLBAY_SIDE_ENTRY(TestWidgetCopy, {
                                        .name = "btn_testWidgetCopy",
                                        .icon = "Hud/dig",
                                        .order = -4,
                                        .boardCountdownName = "tmp_time",
                                        .boardWidget = "cookSlider_testEntry",
                                        .onTap = [] { ++TestProbe().taps; },
                                    });

class SideEntries : public UiTest {
 protected:
  void SetUp() override {
    TestProbe() = {};
    StartGame();
  }
};

TEST_F(SideEntries, EachEntryIsBuiltHiddenInItsBarWithItsNames) {
  const ui::MainScene& scene = ui::Scene();
  const engine::Button timed = ui::SideEntryButton("btn_testTimed");
  ASSERT_TRUE(timed);
  EXPECT_FALSE(timed.Active());
  EXPECT_EQ(timed.Parent().Parent(), scene.leftUI) << "in the left bar's rows";
  EXPECT_TRUE(timed.Find("tmp_testTimedTimer"));
  EXPECT_EQ(ui::SideEntryButton("btn_testEnding").Parent().Parent(), scene.rightUI);
  EXPECT_TRUE(scene.cookArea.Find("boardBar/boardEvents/testTimedBtn"));
  EXPECT_FALSE(ui::SideEntryBoardCopy("btn_testEnding")) << "it has no board copy";
  // The bar's own buttons come first, the entries after them in order.
  EXPECT_LT(scene.leftUI.Find("levelPackBtn").SiblingIndex(), timed.SiblingIndex());
  EXPECT_FALSE(ui::SideEntryButton("btn_nothing"));

  // A copy marked ahead heads the column under the widget panel, before the bar's own buttons, with its layout in.
  const engine::Button ahead = ui::SideEntryBoardCopy("btn_testAhead");
  ASSERT_TRUE(ahead);
  EXPECT_FALSE(ui::SideEntryButton("btn_testAhead")) << "only the board's copy";
  const engine::Node column = ahead.Parent();
  EXPECT_LT(column.Find("weeklyActivityPanel").SiblingIndex(), ahead.SiblingIndex());
  EXPECT_LT(ahead.SiblingIndex(), column.Find("specialBtn").SiblingIndex());
  EXPECT_LT(column.Find("specialBtn").SiblingIndex(), column.Find("testTimedBtn").SiblingIndex());
  EXPECT_TRUE(ahead.TryFind("testAheadTitle"));
}

TEST_F(SideEntries, TheTickWritesTheCountdownAndTheDotOfAShownEntryOnly) {
  Probe& probe = TestProbe();
  const engine::Label countDown = ui::SideEntryCountdown("btn_testTimed");
  const engine::Label boardCountDown = ui::SideEntryBoardCountdown("btn_testTimed");
  const engine::Node dot = ui::SideEntryButton("btn_testTimed").Find("redPoint");
  probe.endT = TimerManager::NowT() + 3 * 3600 + 100;
  probe.lit = true;
  countDown.SetText("untouched");
  harness.Wait(1);
  EXPECT_EQ(countDown.GetString("text"), "untouched") << "a hidden entry is left as it is";
  EXPECT_FALSE(dot.Active());

  ui::ShowSideEntry("btn_testTimed", true);
  EXPECT_TRUE(ui::SideEntryShown("btn_testTimed"));
  EXPECT_TRUE(ui::SideEntryBoardCopy("btn_testTimed").Active()) << "the board copy shows with it";
  harness.Wait(1);
  const std::string expected = TimerManager::RefreshTimer(probe.endT - TimerManager::NowT());
  EXPECT_EQ(countDown.GetString("text"), expected);
  EXPECT_EQ(boardCountDown.GetString("text"), expected);
  EXPECT_TRUE(dot.Active());
  probe.lit = false;
  harness.Wait(1);
  EXPECT_FALSE(dot.Active());

  // Past its end an entry without `hideAtEnd` stays and shows the end; one with it hides itself.
  ui::ShowSideEntry("btn_testEnding", true);
  probe.endT = TimerManager::NowT() + 2;
  harness.Wait(3);
  EXPECT_TRUE(ui::SideEntryShown("btn_testTimed"));
  EXPECT_EQ(countDown.GetString("text"), "0分0秒");
  EXPECT_FALSE(ui::SideEntryShown("btn_testEnding"));
}

TEST_F(SideEntries, ACountShowsBesideTheCountdownFromTheShowAndFollowsTheTick) {
  Probe& probe = TestProbe();
  probe.endT = TimerManager::NowT() + 3600;
  probe.held = 2;
  const engine::Label count = ui::SideEntryCount("btn_testTimed");
  ASSERT_TRUE(count);
  EXPECT_EQ(count, ui::SideEntryButton("btn_testTimed").Find("tmp_testTimedCountChip/tmp_testTimedCount"));
  EXPECT_FALSE(ui::SideEntryCount("btn_testEnding")) << "an entry without a count has no chip";
  ui::ShowSideEntry("btn_testTimed", true);
  EXPECT_EQ(count.GetString("text"), "2/9") << "written when shown, before any tick";
  probe.held = 5;
  harness.Wait(1);
  EXPECT_EQ(count.GetString("text"), "5/9");
  EXPECT_EQ(ui::SideEntryCountdown("btn_testTimed").GetString("text"),
            TimerManager::RefreshTimer(probe.endT - TimerManager::NowT()))
      << "the countdown stays";
  ui::ShowSideEntry("btn_testTimed", false);
  probe.held = 7;
  harness.Wait(1);
  EXPECT_EQ(count.GetString("text"), "5/9") << "a hidden entry is left as it is";
}

TEST_F(SideEntries, TheButtonAndItsBoardCopyRunTheEntrysTap) {
  ui::ShowSideEntry("btn_testTimed", true);
  harness.Wait(0.5);
  harness.Tap("btn_testTimed");
  EXPECT_EQ(TestProbe().taps, 1);
  ui::SideEntryBoardCopy("btn_testTimed").Click();
  EXPECT_EQ(TestProbe().taps, 2);
}

// The bar builds its widgets as they are asked for: the entry takes its widget whenever that comes, as its copy with
// its countdown and its tap, and showing the entry shows the widget and the bar.
TEST_F(SideEntries, AnEntrysWidgetCopyIsTheBarsWidgetWithTheEntrysCountdownAndTap) {
  const engine::Node widget = EventBar::Widget("cookSlider_testEntry");
  ASSERT_TRUE(widget);
  EXPECT_EQ(ui::SideEntryBoardCopy("btn_testWidgetCopy"), widget);
  EXPECT_EQ(ui::SideEntryBoardCountdown("btn_testWidgetCopy"), widget.Find("tmp_time"));
  ui::ShowSideEntry("btn_testWidgetCopy", true);
  EXPECT_TRUE(widget.Active());
  EXPECT_TRUE(EventBar::Panel().Active()) << "the bar shows with its widget";
  engine::Button(widget).Click();
  EXPECT_EQ(TestProbe().taps, 1);
  ui::ShowSideEntry("btn_testWidgetCopy", false);
  EXPECT_FALSE(widget.Active());
}

TEST_F(SideEntries, TheFeaturesButtonsCountDownToWhatTheirSavesSay) {
  struct Case {
    const char* entry;
    const char* node;  // The saved end that the button counts to, as node and member.
    const char* member;
    int64_t in;    // Seconds from now.
    bool onBoard;  // The countdown shown is the board copy's.
  };
  const Case cases[] = {
      {"chestActivityBtn", "ChestActivity", "endT", 5000, false},
      {"waterChallengeBtn", "volcano", "endT", 90000, false},
      {"activityBtn", "Activity", "endT", 7200, false},
      {"oneDayBtn", "OneDayTask", "endT", 4000, true},
  };
  Json player = GameData::PlayerData();
  const auto setEnd = [&](const Case& each, int64_t endT) {
    if (!player[each.node].IsObject()) player.Set(each.node, Json::Object());
    player[each.node].Set(each.member, endT);
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.entry);
    const int64_t target = TimerManager::NowT() + each.in;
    setEnd(each, target);
    ui::ShowSideEntry(each.entry, true);
    harness.Wait(1);
    const engine::Label shown =
        each.onBoard ? ui::SideEntryBoardCountdown(each.entry) : ui::SideEntryCountdown(each.entry);
    EXPECT_EQ(shown.GetString("text"), TimerManager::RefreshTimer(target - TimerManager::NowT()));
  }
  // The chest ladder and the one-day task go at their ends; the others stay for their features to settle.
  for (const Case& each : cases) setEnd(each, TimerManager::NowT());
  harness.Wait(1);
  EXPECT_FALSE(ui::SideEntryShown("chestActivityBtn"));
  EXPECT_FALSE(ui::SideEntryBoardCopy("oneDayBtn").Active());
  EXPECT_TRUE(ui::SideEntryShown("waterChallengeBtn"));
}

// The first frame shows only the entries shown: the rest are made in the frames after it, and each stands where it
// would have had all been made at once, whatever the order in which they came.
class SideEntriesAtStart : public UiTest {
 protected:
  void SetUp() override { TestProbe() = {}; }

  /// The made copies under `parent`, in the order in which they stand.
  static std::vector<std::string> Standing(const engine::Node& parent, const std::vector<std::string>& names) {
    std::vector<std::pair<int, std::string>> found;
    for (const std::string& name : names) {
      if (const engine::Node node = parent.TryFind(name)) found.emplace_back(node.SiblingIndex(), name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> order;
    for (const auto& [index, name] : found) order.push_back(name);
    return order;
  }
};

TEST_F(SideEntriesAtStart, EntriesMadeOutOfTurnStandInTheirOrderAndShowAsAsked) {
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  // Shown in the main load's last frame, before the entries around it are made; its board copy waits to be made.
  ui::ShowSideEntry("btn_testTimed", true);
  harness.Wait(1);
  const ui::MainScene& scene = ui::Scene();
  std::vector<std::string> left, right, column, ahead;
  for (const ui::SideEntry& entry : ui::AllSideEntries()) {
    ASSERT_TRUE(entry.bar == ui::SideBar::kNone || ui::SideEntryButton(entry.name)) << entry.name;
    if (entry.bar == ui::SideBar::kLeft) left.push_back(entry.name);
    if (entry.bar == ui::SideBar::kRight) right.push_back(entry.name);
    if (!entry.boardName.empty() && entry.boardWidget.empty()) {
      (entry.boardAhead ? ahead : column).push_back(entry.boardName);
    }
  }
  EXPECT_EQ(Standing(engine::ScrollView(scene.leftUI).Content(), left), left);
  EXPECT_EQ(Standing(engine::ScrollView(scene.rightUI).Content(), right), right);
  const engine::Node rows = ui::SideEntryBoardCopy("btn_testAhead").Parent();
  EXPECT_EQ(Standing(rows, column), column);
  EXPECT_EQ(Standing(rows, ahead), ahead);
  EXPECT_LT(rows.Find("weeklyActivityPanel").SiblingIndex(), ui::SideEntryBoardCopy("btn_testAhead").SiblingIndex());
  EXPECT_LT(ui::SideEntryBoardCopy("btn_testAhead").SiblingIndex(), rows.Find("specialBtn").SiblingIndex());
  EXPECT_LT(rows.Find("specialBtn").SiblingIndex(), ui::SideEntryBoardCopy("btn_testTimed").SiblingIndex());
  EXPECT_TRUE(ui::SideEntryShown("btn_testTimed"));
  EXPECT_TRUE(ui::SideEntryBoardCopy("btn_testTimed").Active()) << "made as it was asked to show";
  EXPECT_FALSE(ui::SideEntryShown("btn_testEnding"));
}

TEST_F(SideEntries, ASecondEntryOfTheSameNameIsRefused) {
  EXPECT_THROW(ui::RegisterSideEntry({.name = "btn_testTimed"}), std::logic_error);
  EXPECT_THROW(ui::RegisterSideEntry({}), std::logic_error);
}

}  // namespace
}  // namespace ui_test
