// An event page that opens while another tutorial runs leaves that tutorial alone: only its own tutorial moves on when
// the page opens (a passage reward that pays enough coins to start the café's tutorial opens the race's standings).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/framework/event_bar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

struct Case {
  const char* code;
  const char* page;
  const char* button;
  const char* ownGuide;
  const char* otherGuide;
};

TEST(BoardEventGuides, APageOpenedUnderAnotherTutorialLeavesItRunning) {
  const std::vector<Case> cases = {
      {"StarTrek_1", "PuggsyInsidePage", "btn_puggsy", "puggsy", "gewl"},
      {"DigSandTwo_0", "GewlPage", "btn_gewl", "gewl", "puggsy"},
      {"BakeActivity_0", "BakePage", "btn_bake", "bake", "gewl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    test::Harness harness;
    test::FeatureRun run{harness};
    run.Calendar({{.id = 66001, .code = c.code, .startT = test::kDefaultStart - test::kHour,
                   .endT = test::kDefaultStart + 3 * test::kDay}});
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Event", Json::Parse(R"({"startT":1,"endT":2,"step":2,"extend":1,"point":0})"));
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    // The notice's close starts the event's own tutorial; then another one takes over the screen.
    for (int i = 0; i < 10 && !harness.Screen()["windows"].Empty(); ++i) {
      const Json windows = harness.Screen()["windows"];
      harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
      harness.Wait(1);
    }
    ASSERT_TRUE(guide::FeatureGuideRuns(c.ownGuide));
    GuidePage::CheckFeatureGuide(c.otherGuide, 0, events::EventBar::SideButton(c.button));
    ASSERT_TRUE(guide::FeatureGuideRuns(c.otherGuide));

    harness.Open(c.page);
    harness.Wait(2);
    EXPECT_TRUE(UIManager::IsWindowOpen(c.page));
    EXPECT_TRUE(guide::FeatureGuideRuns(c.otherGuide)) << "the other tutorial goes on";
    EXPECT_FALSE(guide::FeatureGuideRuns(c.ownGuide));
    harness.Stop();
  }
}

}  // namespace
