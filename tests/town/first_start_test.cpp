// A new player's first start, followed by the pointer alone: the opening, the first day's scene and the main
// tutorial's board steps, and a kill at a tutorial step after which the game goes on where it stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "support/harness.h"

namespace {

/// One thing the player does, as the pointer shows it.
struct Act {
  std::string what;  ///< "tap" or "drag"
  std::string target;
  std::string to;
  double wait = 1;
};

/// The opening's three scenes and the first day's scene, whose lines are skipped.
const std::vector<Act> kOpening = {
    {"wait", "", "", 3},           {"tap", "step1Btn", "", 4},  {"tap", "watchBtn#0", "", 4},
    {"tap", "watchBtn#1", "", 12}, {"tap", "step3Btn", "", 16}, {"tap", "skipBtn", "", 4},
};
/// The board steps of the main tutorial up to the first order, as the guide table places them.
const std::vector<Act> kBoardSteps = {
    {"tap", "enterCookBtn", "", 4}, {"drag", "cell:37", "cell:30"}, {"drag", "cell:30", "cell:31"},
    {"tap", "stepBtn", ""},         {"tap", "cell:31", ""},         {"tap", "cell:31", ""},
    {"tap", "cell:31", ""},         {"drag", "cell:25", "cell:24"}, {"drag", "cell:24", "cell:17", 2},
    {"tap", "serveButton", "", 3},  {"tap", "stepBtn", ""},
};

void Do(test::Harness& harness, const Act& act) {
  if (act.what == "tap") harness.Tap(act.target);
  if (act.what == "drag") harness.Drag(act.target, act.to);
  harness.Wait(act.wait);
}

bool Shows(const test::Harness& harness, std::string_view control) {
  for (const Json& shown : harness.Screen()["controls"].Items()) {
    if (shown.String().ends_with(control)) return true;
  }
  return false;
}

TEST(FirstStart, TheOpeningTheFirstDayAndTheBoardStepsFollowThePointer) {
  test::Harness harness;
  ASSERT_TRUE(harness.Start());
  for (const Act& act : kOpening) Do(harness, act);
  EXPECT_EQ(harness.Get("player", "/Guide").Int(), 0);
  EXPECT_TRUE(Shows(harness, "enterCookBtn"));
  for (const Act& act : kBoardSteps) Do(harness, act);
  EXPECT_EQ(harness.Get("player", "/Guide").Int(), -1) << "the first part ends with its talk";
  EXPECT_GT(harness.Get("player", "/Coin").Int(), 0) << "the first order was served";
}

TEST(FirstStart, AKillAtATutorialStepResumesThatStepOnTheBoard) {
  // Kill after this many board acts: at the first drag, at the talk, in the middle of the productions, at the serve.
  for (const int done : {1, 3, 5, 9}) {
    SCOPED_TRACE(done);
    test::Harness harness;
    ASSERT_TRUE(harness.Start());
    for (const Act& act : kOpening) Do(harness, act);
    for (int i = 0; i < done; ++i) Do(harness, kBoardSteps[i]);
    const int step = harness.Get("player", "/Guide").Int();
    harness.Stop();
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    EXPECT_TRUE(Shows(harness, "enterCookBtn")) << "the town takes taps after the restart";
    harness.Tap("enterCookBtn");
    harness.Wait(4);
    EXPECT_EQ(harness.Get("player", "/Guide").Int(), step);
    EXPECT_FALSE(harness.Screen()["controls"].Items().empty());
    // The rest is replayed where the board's cells are as the table expects them.
    if (done == 3 || done == 5) continue;
    for (int i = done; i < static_cast<int>(kBoardSteps.size()); ++i) Do(harness, kBoardSteps[i]);
    EXPECT_EQ(harness.Get("player", "/Guide").Int(), -1);
  }
}

}  // namespace
