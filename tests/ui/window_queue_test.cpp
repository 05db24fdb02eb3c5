// The window framework as the player meets it: queued windows open one at a time by priority, each loaded once, and
// the HUD and the town's input come back when the last one has gone, however it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/confirm_page.h"
#include "ui/shared_pages/received_page.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Names = std::vector<std::string>;

/// The first window that the queue's rules name and no layout makes; empty when there is none.
engine::Routine CountHalfSeconds(int* steps) {
  for (;;) {
    co_await engine::Seconds(0.5f);
    ++*steps;
  }
}

class WindowQueue : public UiTest {
 protected:
  void SetUp() override { StartGame(); }

  /// Closes the window on top through its close button, as a player would.
  void CloseTop() {
    const Names open = Open();
    ASSERT_FALSE(open.empty());
    UIManager::FindWindow(open.back())->CloseWindow();
    harness.Wait(0.5);
  }

  ui::WindowArgs Question(std::string text, engine::Action action = {}) {
    return {nullptr, std::move(text), std::string("确定"), std::move(action)};
  }
};

TEST_F(WindowQueue, OpensOneAtATimeInOrderOfPriorityThenArrival) {
  // The notice (40) shows first; then come 30, 10, 20 and 10 again, the repeatable reward windows in their order.
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  PopManager::PopWindow("PrivacyWindow");
  PopManager::PopWindow("ReceivedPage",
                        {Json::Array({Json::Object({{"id", 101}, {"count", 1}})}), std::string("lingquchenggong")});
  PopManager::PopWindow("ConfirmPage", Question("第一个"));
  PopManager::PopWindow("ReceivedPage",
                        {Json::Array({Json::Object({{"id", 101}, {"count", 1}})}), std::string("goumaichenggong")});
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"NoticePage"});
  EXPECT_EQ(PopManager::PendingWindows(), (Names{"ReceivedPage", "ReceivedPage", "ConfirmPage", "PrivacyWindow"}));

  const Names expected[] = {{"ReceivedPage"}, {"ReceivedPage"}, {"ConfirmPage"}, {"PrivacyWindow"}, {}};
  for (const Names& next : expected) {
    EXPECT_FALSE(HudIn());
    harness.Wait(1.5);  // The reward window can be closed only once its banner has played.
    CloseTop();
    EXPECT_EQ(Open(), next);
  }
  EXPECT_EQ(PopManager::CurrentWindow(), "");
  EXPECT_TRUE(HudIn());
}

TEST_F(WindowQueue, ADestroyedPageLeavesTheQueueAndItsRoutinesEndWithItNotWithItsClose) {
  // The page is loaded and closed, then asked for again behind another window, and then destroyed, as an event's end
  // destroys its page: its waiting entry goes with it and is never loaded anew.
  PopManager::PopWindow("PrivacyWindow");
  harness.Wait(0.5);
  ui::BaseWindow* page = UIManager::FindWindow("PrivacyWindow");
  ASSERT_NE(page, nullptr);
  int steps = 0;
  engine::Start(page, CountHalfSeconds(&steps));
  CloseTop();
  const int atClose = steps;
  harness.Wait(1.1);
  EXPECT_EQ(steps, atClose + 2) << "a closed page's routine goes on";

  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  PopManager::PopWindow("PrivacyWindow");
  EXPECT_EQ(PopManager::PendingWindows(), Names{"PrivacyWindow"});
  UIManager::FindWindow("PrivacyWindow")->Root().Destroy();
  EXPECT_TRUE(PopManager::PendingWindows().empty());
  const int atDestroy = steps;
  harness.Wait(1);
  EXPECT_EQ(steps, atDestroy) << "a destroyed page's routine has ended";
  CloseTop();
  EXPECT_EQ(Open(), Names{});
  EXPECT_EQ(UIManager::FindWindow("PrivacyWindow"), nullptr);
}

TEST_F(WindowQueue, AWaitingWindowAskedForAgainOpensOnceWithTheLastRequest) {
  PopManager::PopWindow("NoticePage");
  int first = 0;
  int second = 0;
  int closes = 0;
  PopManager::PopWindow("ConfirmPage", Question("旧的问题", [&] { ++first; }), [&] { ++closes; });
  PopManager::PopWindow("ConfirmPage", Question("新的问题", [&] { ++second; }));
  harness.Wait(0.5);
  CloseTop();
  ASSERT_EQ(Open(), Names{"ConfirmPage"});
  EXPECT_TRUE(Shows("新的问题"));
  harness.Tap("confirmBtn");
  harness.Wait(0.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(closes, 0) << "the replaced request's close callback is dropped";
  EXPECT_TRUE(Open().empty());
}

TEST_F(WindowQueue, TheWindowOnScreenAskedForAgainReopensAfterItCloses) {
  PopManager::PopWindow("ConfirmPage", Question("一"));
  harness.Wait(0.5);
  PopManager::PopWindow("ConfirmPage", Question("二"));
  harness.Wait(0.5);
  EXPECT_TRUE(Shows("一"));
  CloseTop();
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  EXPECT_TRUE(Shows("二"));
}

TEST_F(WindowQueue, AWindowOpenedAtOnceDoesNotMoveTheQueue) {
  PopManager::PopWindow("NoticePage");
  PopManager::PopWindow("ConfirmPage", Question("等一等"));
  harness.Wait(0.5);
  PopManager::PopWindowImmediate("SeasonRulesPage");
  harness.Wait(3.5);
  EXPECT_EQ(Open(), (Names{"NoticePage", "SeasonRulesPage"}));
  CloseTop();
  EXPECT_EQ(Open(), Names{"NoticePage"});
  EXPECT_EQ(PopManager::PendingWindows(), Names{"ConfirmPage"});
}

TEST_F(WindowQueue, ParkedWindowsWaitForTheResumeAndComeBackSortedWithNewOnes) {
  PopManager::PopWindow("NoticePage");
  PopManager::PopWindow("UserWindow");
  harness.Wait(0.5);
  PopManager::OnSceneSwitch();
  EXPECT_TRUE(PopManager::PendingWindows().empty());
  EXPECT_EQ(PopManager::ParkedWindows(), Names{"UserWindow"});
  CloseTop();
  EXPECT_TRUE(Open().empty()) << "a parked window waits even when nothing is shown";
  PopManager::PopWindow("ConfirmPage", Question("先开"));
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  EXPECT_EQ(PopManager::PendingWindows(), Names{"UserWindow"});
}

TEST_F(WindowQueue, WindowsHeldBackByATutorialComeOutWhenItEnds) {
  PopManager::PopWindow("NoticePage");
  PopManager::PopWindow("UserWindow");
  harness.Wait(0.5);
  PopManager::OnSceneSwitch();
  CloseTop();
  ASSERT_TRUE(Open().empty());
  GuidePage::StopStep();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"UserWindow"}) << "a tutorial that has ended must not keep the queue parked";
  EXPECT_TRUE(PopManager::ParkedWindows().empty());
}

TEST_F(WindowQueue, ATutorialThatEndsOnAPageOfTheQueueLetsWhatItParkedOutWhenThePageCloses) {
  // A feature's page opened through the queue; its tutorial parks a notice that comes meanwhile and ends on the page.
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  PopManager::PopWindow("UserWindow");
  GuidePage::ExcuteStep("event", 2, {});
  PopManager::OnSceneSwitch();
  GuidePage::StopStep();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"NoticePage"}) << "the page on screen stays the only one";
  CloseTop();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"UserWindow"}) << "the notice stayed parked after the tutorial had ended";
  EXPECT_TRUE(PopManager::ParkedWindows().empty());
}

TEST_F(WindowQueue, AWindowAskedForDuringATutorialLeavesWhatItParkedParked) {
  PopManager::PopWindow("NoticePage");
  PopManager::PopWindow("UserWindow");
  harness.Wait(0.5);
  GuidePage::ExcuteStep("event", 2, {});
  PopManager::OnSceneSwitch();
  CloseTop();
  ASSERT_TRUE(Open().empty());
  // A page that the tutorial itself opens comes; the parked one would cover what the tutorial points at.
  PopManager::PopWindow("ConfirmPage", Question("先开"));
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  EXPECT_EQ(PopManager::ParkedWindows(), Names{"UserWindow"});
  CloseTop();
  GuidePage::StopStep();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"UserWindow"});
}

TEST_F(WindowQueue, AClosingThatBeginsATutorialParksWhatWaitedAndOpensWhatItAskedFor) {
  PopManager::PopWindow("NoticePage", {}, [this] {
    GuidePage::ExcuteStep("event", 2, {});
    PopManager::PopWindow("ConfirmPage", Question("先开"));
  });
  PopManager::PopWindow("UserWindow");
  harness.Wait(0.5);
  CloseTop();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  EXPECT_EQ(PopManager::ParkedWindows(), Names{"UserWindow"}) << "it would cover what the tutorial points at";
  CloseTop();
  GuidePage::StopStep();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"UserWindow"});
}

TEST_F(WindowQueue, AResumeWhileAWindowIsOpenKeepsItAndItsCloseAction) {
  bool closed = false;
  PopManager::PopWindow("NoticePage", {}, [&closed] { closed = true; });
  PopManager::PopWindow("UserWindow");
  harness.Wait(0.5);
  PopManager::OnSceneSwitch();
  PopManager::Resume();
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"NoticePage"}) << "the next window waits for the one on screen";
  CloseTop();
  EXPECT_TRUE(closed);
  EXPECT_EQ(Open(), Names{"UserWindow"});
}

TEST_F(WindowQueue, ANameWithoutARuleWaitsBehindEveryOther) {
  PopManager::PopWindow("NoticePage");
  PopManager::PopWindow("ZzUnlistedPage");
  PopManager::PopWindow("NoticePage");
  const std::vector<std::string> errors = harness.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ZzUnlistedPage"), std::string::npos);
  EXPECT_EQ(PopManager::PendingWindows(), (Names{"NoticePage", "ZzUnlistedPage"}));
}

// A window that cannot be loaded, or that leaves the screen without its close, must not hold the queue, and with it
// every button that opens through it.
TEST_F(WindowQueue, AWindowThatFailsToLoadLetsTheNextOneOpen) {
  // A listed window whose layout cannot be built: its file is broken for this test, and mended before its end.
  std::string broken;
  for (const std::string& path : engine::ListAssets("ui", ".qml")) {
    if (std::filesystem::path(path).stem() == "CardCountDownWindow") broken = path;
  }
  ASSERT_FALSE(broken.empty());
  engine::OverrideAsset(broken, std::string("Item {"));
  PopManager::PopWindow("CardCountDownWindow");
  PopManager::PopWindow("ConfirmPage", Question("下一个"));
  // The wait reports the layout's error, as it reports every logged one.
  EXPECT_THROW(harness.Wait(0.5), test::HarnessError);
  engine::OverrideAsset(broken, std::nullopt);
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  CloseTop();
  EXPECT_TRUE(HudIn());
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
}

TEST_F(WindowQueue, AWindowDestroyedOrHiddenWithoutItsCloseCountsAsClosed) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    PopManager::PopWindow("NoticePage");
    PopManager::PopWindow("ConfirmPage", Question("还在"));
    harness.Wait(0.5);
    const engine::Node notice = UIManager::FindWindow("NoticePage")->Root();
    if (destroy) {
      notice.Destroy();
    } else {
      notice.SetActive(false);
    }
    harness.Wait(0.5);
    EXPECT_EQ(Open(), Names{"ConfirmPage"});
    CloseTop();
    EXPECT_TRUE(HudIn());
  }
  // A destroyed window reads as not loaded, and opening it again builds it anew.
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"NoticePage"});
}

// Ending a feature closes its windows only where they show: a loaded but hidden window that closed again would run
// its close actions, which may open the next window over the one on screen.
TEST_F(WindowQueue, ClosingAFeaturesWindowsLeavesHiddenOnesAlone) {
  PopManager::PopWindow("ReceivedPage",
                        {Json::Array({Json::Object({{"id", 101}, {"count", 1}})}), std::string("lingquchenggong")});
  harness.Wait(1.5);
  CloseTop();
  int closed = 0;
  ui::ReceivedPage::SetCloseEvent([&] { ++closed; });
  PopManager::PopWindow("ConfirmPage", Question("在上面"));
  harness.Wait(0.5);
  ASSERT_EQ(Open(), Names{"ConfirmPage"});
  UIManager::CloseIfOpen("ReceivedPage");
  harness.Wait(0.5);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  UIManager::CloseIfOpen("ConfirmPage");
  harness.Wait(0.5);
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(HudIn());
}

TEST_F(WindowQueue, OpeningsDuringTheFirstLoadShareOneWindow) {
  int confirmed = 0;
  PopManager::PopWindowImmediate("ConfirmPage", Question("一"));
  PopManager::PopWindowImmediate("ConfirmPage", Question("二", [&] { ++confirmed; }));
  EXPECT_TRUE(LoadingPage::IsLoadingShown());
  EXPECT_FALSE(MapManager::MouseEnable());
  harness.Wait(0.5);
  EXPECT_EQ(Open(), Names{"ConfirmPage"});
  EXPECT_TRUE(Shows("二")) << "the later opening applies last";
  harness.Tap("confirmBtn");
  EXPECT_EQ(confirmed, 1);
}

TEST_F(WindowQueue, TheHudComesBackWhenTheLastWindowGoesWhicheverClosesLast) {
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  PopManager::PopWindowImmediate("SeasonRulesPage");
  harness.Wait(3.5);
  // The page beneath goes first; the page over it, which used to skip the common close step, closes last.
  UIManager::FindWindow("NoticePage")->CloseWindow();
  harness.Wait(0.5);
  EXPECT_FALSE(HudIn());
  CloseTop();
  EXPECT_TRUE(HudIn());
}

TEST_F(WindowQueue, ADetailCopyIsReusedOnlyWhenHidden) {
  // Copies register as the name and their number; the lowest hidden one is shown again.
  UIManager::OpenWindowCanRepeat("SeasonRulesPage");
  harness.Wait(0.5);
  UIManager::OpenWindowCanRepeat("SeasonRulesPage");
  harness.Wait(0.5);
  EXPECT_EQ(Open(), (Names{"SeasonRulesPage_0", "SeasonRulesPage_1"}));
  UIManager::FindWindow("SeasonRulesPage_0")->CloseWindow();
  UIManager::OpenWindowCanRepeat("SeasonRulesPage");
  harness.Wait(0.5);
  EXPECT_EQ(Open(), (Names{"SeasonRulesPage_1", "SeasonRulesPage_0"}));
  UIManager::OpenWindowCanRepeat("SeasonRulesPage");
  harness.Wait(0.5);
  EXPECT_NE(UIManager::FindWindow("SeasonRulesPage_2"), nullptr);
}

}  // namespace
}  // namespace ui_test
