// The decoration previews on the map: one decoration with its price, and all of an event's at once; both give the
// HUD and the slots' own decorations back when they are left.
#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/decoration_events/decoration_events.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/window_registry.h"

namespace {

// Each test calls StartCycle itself instead of leaving it to a SetUp, because the points held
// differ from test to test and some tests start the game twice. The tests then drive MapManager
// directly and judge the result by three things: the nodes under the event panel, the controls on
// the screen and the player's save.
class EventPreviewTest : public ::testing::Test {
 protected:
  /// The first cycle running for three days already, with `points` held.
  void StartCycle(int points) {
    // The save is filled in before Start, so the game comes up with the cycle already running
    // instead of having it switched on underneath it.
    harness.NewSave();
    harness.SetDocument("player", "/Level", 7);
    harness.SetDocument("player", "/Guide", -1);
    test::InFirstDecorationCycle(harness);
    harness.SetDocument("player", "/Event/point", points);
    test::CalendarWithoutSeasonPass(harness);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    // The offers that the level brings at the start step aside.
    test::CloseOpenWindows(harness);
  }
  engine::Node EventPanel() { return engine::Node(ui::Scene().Root()).Find("eventPanel"); }
  // Lists only direct children that are active, in child order. A look that is merely hidden is
  // left out, so one name in the result means that the slot shows exactly one look.
  std::vector<std::string> Named(const std::string& prefix) {
    std::vector<std::string> names;
    for (const engine::Node& child : EventPanel().Children()) {
      if (child.Name().starts_with(prefix) && child.Active()) names.push_back(child.Name());
    }
    return names;
  }
  // Matches the end of the control's name, so callers can leave out the path before it.
  bool Tappable(const std::string& control) {
    for (const Json& name : harness.Screen()["controls"].Items()) {
      if (name.String().ends_with(control)) return true;
    }
    return false;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

// Tests both sides of the limit for a price of 300: exactly 300 points are enough, 299 are not.
// The close button must be there in either case.
TEST_F(EventPreviewTest, TheRedeemButtonShowsOnlyWhenThePointsCoverThePrice) {
  struct Case {
    int held;
    bool redeemable;
  };
  for (const Case& c : {Case{300, true}, Case{299, false}}) {
    StartCycle(c.held);
    MapManager::ShowPreview("条纹沙滩伞", 300, 0);
    harness.Wait(1);
    EXPECT_EQ(Tappable("eventPreviewConfirmBtn"), c.redeemable) << c.held;
    EXPECT_TRUE(Tappable("eventPreviewCloseBtn"));
    // The next case writes a new save and starts again on the same harness, so this run has to end
    // first.
    harness.Stop();
  }
}

TEST_F(EventPreviewTest, LeavingASinglePreviewPutsTheSlotAndTheHudBack) {
  StartCycle(500);
  // The slot must show its own look beforehand, or finding 4_0 again at the end would prove
  // nothing.
  ASSERT_EQ(Named("4_"), std::vector<std::string>{"4_0"});
  // The arguments are the decoration's name, its price and the index of its slot.
  MapManager::ShowPreview("椰子树", 440, 4);
  harness.Wait(1);
  EXPECT_FALSE(ui::Scene().Hud.Active());
  EXPECT_TRUE(MapManager::MouseEnable()) << "the map can be moved once the decoration is there";
  EXPECT_EQ(Named("4_"), std::vector<std::string>{"4_1"}) << "the slot shows the event's look in place of its own";
  EXPECT_EQ(PlotSources::curEventPreId(), 4);

  harness.Tap("eventPreviewCloseBtn");
  harness.Wait(1.5);
  EXPECT_TRUE(ui::Scene().Hud.Active());
  EXPECT_EQ(Named("4_"), std::vector<std::string>{"4_0"});
  EXPECT_TRUE(UIManager::IsWindowOpen("MonthEventPage_1")) << "the page comes back";
}

TEST_F(EventPreviewTest, ConfirmingRedeemsTheDecorationThroughItsScene) {
  StartCycle(500);
  MapManager::ShowPreview("椰子树", 440, 4);
  harness.Wait(1);
  harness.Tap("eventPreviewConfirmBtn");
  harness.Wait(1);
  ASSERT_TRUE(PlotManager::isPlot());
  // The number of rounds is limited, so a scene that never ends fails the assertion after the loop
  // instead of hanging the test.
  for (int i = 0; i < 60 && PlotManager::isPlot(); ++i) {
    bool tapped = false;
    for (const Json& control : harness.Screen()["controls"].Items()) {
      const std::string name = control.String();
      if (name.ends_with("continueBtn") || name.ends_with("skipBtn")) {
        harness.Tap(name);
        tapped = true;
        // A tap can change the screen, so the rest of this list may be out of date; the next round
        // reads a new one.
        break;
      }
    }
    harness.Wait(tapped ? 0.3 : 0.5);
  }
  ASSERT_FALSE(PlotManager::isPlot());
  harness.Wait(2);
  const Json event = GameData::PlayerData()["Event"];
  // 500 points held less the price of 440.
  EXPECT_EQ(event["point"].Int(), 60);
  // The redeemed slots are kept as a bit mask. Comparing the whole value, 16 for slot 4, also
  // shows that no other slot was marked.
  EXPECT_EQ(event["redeem"].Int(), 1 << 4);
  EXPECT_EQ(event["renovate"][4][0].Int(), 1);
  EXPECT_EQ(Named("4_"), std::vector<std::string>{"4_1"}) << "the preview became the slot's decoration";
  EXPECT_TRUE(ui::Scene().Hud.Active());
  EXPECT_TRUE(UIManager::IsWindowOpen("MonthEventPage_1")) << "the page comes back after the scene";
}

TEST_F(EventPreviewTest, TheEndOfTheCycleEndsAPreviewThatIsStillOpen) {
  StartCycle(500);
  MapManager::ShowPreview("椰子树", 440, 4);
  harness.Wait(1);
  // Nothing taps the preview's close button here; opening this window is all that puts the preview
  // away.
  UIManager::OpenWindow("MonthEventExtendPage_1");
  harness.Wait(1);
  EXPECT_FALSE(MapManager::IsSinglePreviewOpen());
  EXPECT_EQ(Named("4_"), std::vector<std::string>{"4_0"});
  EXPECT_FALSE(Tappable("eventPreviewConfirmBtn"));
}

TEST_F(EventPreviewTest, TheOverviewShowsAllThirteenAndReopensOnlyAnUnsettledEvent) {
  for (const bool settled : {false, true}) {
    StartCycle(0);
    MapManager::ShowEventAllPreview("收集所有装饰！");
    harness.Wait(1);
    const engine::Node world = engine::Node(ui::Scene().Root()).Find("mapPanel");
    const engine::Node container = world.Find("PreviewPanel");
    EXPECT_EQ(container.ChildCount(), 13);
    // The slots' own panel is hidden as a whole while the overview's separate container stands in
    // the world.
    EXPECT_FALSE(EventPanel().Active());
    EXPECT_FALSE(ui::Scene().Hud.Active());

    // A startT of 0 marks the event as settled. It is set while the overview is already open, so
    // the choice to reopen the page has to depend on the state at the time of leaving.
    if (settled) GameData::PlayerData()["Event"].Set("startT", 0);
    harness.Tap("eventAllPreviewReturnBtn");
    harness.Wait(1.5);
    // The container is gone altogether, not just hidden, so a later overview does not add to old
    // pieces.
    EXPECT_FALSE(world.TryFind("PreviewPanel"));
    EXPECT_TRUE(EventPanel().Active());
    EXPECT_TRUE(ui::Scene().Hud.Active());
    EXPECT_EQ(UIManager::IsWindowOpen("MonthEventPage_1"), !settled);
    harness.Stop();
  }
}

TEST_F(EventPreviewTest, TheEndPagePutsTheOverviewAwayWithoutBringingTheSettledPageBack) {
  StartCycle(41);
  MapManager::ShowEventAllPreview("收集所有装饰！");
  harness.Wait(1);
  // Puts the end one second into the past, so that the end page finds a cycle that is over.
  GameData::PlayerData()["Event"].Set("endT", TimerManager::NowT() - 1);
  UIManager::OpenWindow("MonthEventEndPage_1");
  harness.Wait(1);
  // The event is settled as soon as the end page opens, before the player closes it. That is why
  // closing it below must not bring the event's page back.
  EXPECT_EQ(GameData::PlayerData()["Event"]["startT"].Long(), 0);
  EXPECT_FALSE(MapManager::IsAllPreviewOpen());
  EXPECT_TRUE(EventPanel().Active());
  UIManager::FindWindow("MonthEventEndPage_1")->CloseWindow();
  harness.Wait(1.5);
  EXPECT_FALSE(UIManager::IsWindowOpen("MonthEventPage_1"));
}

TEST_F(EventPreviewTest, DecorationsThatCannotBeDrawnAreLeftOutAndTheMapComesBack) {
  StartCycle(500);
  // A decoration set with no pieces at all: every one fails, is reported, and still counts.
  const auto waitLeavingOut = [this] {
    try {
      harness.Wait(1);
      ADD_FAILURE() << "the missing decorations were not reported";
    } catch (const test::HarnessError& error) {
      // Checks the message too, so that some other harness error does not pass for the expected
      // report.
      EXPECT_NE(std::string(error.what()).find("is left out"), std::string::npos) << error.what();
    }
  };
  // The step selects the decoration set, so it has to change before the preview asks for its
  // pieces.
  GameData::PlayerData()["Event"].Set("step", 9);
  MapManager::ShowPreview("椰子树", 440, 4);
  waitLeavingOut();
  // The loading page goes away and the map takes input again only if failed pieces count towards
  // the end of the load. If they did not, the player would be stuck here.
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  EXPECT_TRUE(MapManager::MouseEnable());
  // Put away without reopening the page of a set that has none.
  MapManager::StopEventRedeemPreview();
  MapManager::HidePreviewPanel();

  MapManager::ShowEventAllPreview("收集所有装饰！");
  waitLeavingOut();
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  EXPECT_TRUE(MapManager::MouseEnable());
  EXPECT_TRUE(Tappable("eventAllPreviewReturnBtn"));
}

}  // namespace
