// The story player in the running game: a task's plot from the task page to its settlement, and a plot that cannot be
// fetched or read, which must leave the game as it was and playable.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace {

constexpr int kRichCoins = 5000;
constexpr const char* kPlotMissing = "故事没能加载，请稍后再试";
/// Past the level table: a task adds no experience, so no level-up page comes between the plots; the cost is then
/// multiplied by the backend's "taskMultiplier" (1.5).
constexpr int kTopLevel = 61;

class StoryPlayer : public ::testing::Test {
 protected:
  /// A player past the tutorial, at task `task` of day 1, with coins for it.
  void StartAt(int task) {
    harness.NewSave();
    harness.SetDocument("player", "/Task", Json(task));
    harness.SetDocument("player", "/Coin", Json(kRichCoins));
    harness.SetDocument("player", "/Level", Json(kTopLevel));
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    // What the start shows first (an event's notice and the tutorial it leads to) is put aside.
    test::CloseStartWindows(harness);
  }

  /// Taps through whatever the plot shows (lines, the first of the looks and its confirmation) for `seconds`.
  void PlayThrough(double seconds) {
    for (double spent = 0; spent < seconds; spent += 0.5) {
      const Json screen = harness.Screen();
      bool tapped = false;
      for (const Json& control : screen["controls"].Items()) {
        const std::string name = control.String();
        if (name.ends_with("continueBtn") || name.ends_with("skipBtn") || name.ends_with("choice0") ||
            name.ends_with("renovateConfirmBtn")) {
          harness.Tap(name);
          tapped = true;
          break;
        }
      }
      harness.Wait(tapped ? 0.2 : 0.5);
    }
  }

  bool Shows(std::string_view control) const {
    for (const Json& shown : harness.Screen()["controls"].Items()) {
      if (shown.String().ends_with(control)) return true;
    }
    return false;
  }

  test::Harness harness;
};

TEST_F(StoryPlayer, ATasksPlotEndsWithItsCostChargedAndTheNextTaskCurrent) {
  StartAt(3);
  harness.Open("TaskPage");
  harness.Wait(1);
  harness.Tap("taskStartBtn");
  PlayThrough(30);
  EXPECT_EQ(harness.Get("player", "/Task").Int(), 4);
  EXPECT_EQ(harness.Get("player", "/Coin").Int(), kRichCoins - 90);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  EXPECT_TRUE(Shows("enterCookBtn"));
}

TEST_F(StoryPlayer, APlotThatCannotBeReadChangesNothingAndHandsTheTownBack) {
  // Each answer the story server might give that holds no usable plot.
  const Json faults[] = {
      Json::Parse(R"([{"path": "Resources/plot", "status": 500}])"),
      Json::Parse(R"([{"path": "Resources/plot", "body": "{not json"}])"),
      Json::Parse(R"([{"path": "Resources/plot", "body": "[[]]"}])"),
      Json::Parse(R"([{"path": "Resources/plot", "drop": true}])"),
      // Operations that do not hold what their kind needs: a dialogue without lines, a camera walk without a
      // camera, a build without its animation.
      Json::Parse(
          R"([{"path": "Resources/plot", "body": "[[], [], [], [], [{\"type\": \"dialog\", \"operation\": {}}]]"}])"),
      Json::Parse(
          R"([{"path": "Resources/plot", "body": "[[], [], [], [], [{\"type\": \"animation\", \"operation\": {}}]]"}])"),
      Json::Parse(
          R"([{"path": "Resources/plot", "body": "[[], [], [], [], [{\"type\": \"build\", \"operation\": {}}]]"}])"),
  };
  for (const Json& fault : faults) {
    SCOPED_TRACE(fault.Dump());
    StartAt(3);
    harness.Server(Json::Parse(R"({"faults": []})"));
    // A good plot first, so that a stale copy is there to be misused.
    harness.Open("TaskPage");
    harness.Wait(1);
    harness.Tap("taskStartBtn");
    PlayThrough(30);
    ASSERT_EQ(harness.Get("player", "/Task").Int(), 4);
    const int64_t coins = harness.Get("player", "/Coin").Long();
    harness.Server(Json::Object({{"faults", fault}}));
    harness.Open("TaskPage");
    harness.Wait(1);
    harness.Tap("taskStartBtn");
    // The fade out and back comes with a word to the player.
    bool told = false;
    for (double spent = 0; spent < 6; spent += 0.25) {
      harness.Wait(0.25);
      for (const Json& text : harness.Screen()["texts"].Items()) told = told || text.String() == kPlotMissing;
    }
    harness.TakeErrors();
    EXPECT_TRUE(told);
    EXPECT_EQ(harness.Get("player", "/Task").Int(), 4);
    EXPECT_EQ(harness.Get("player", "/Coin").Long(), coins);
    EXPECT_FALSE(harness.Screen()["blocked"].Bool());
    EXPECT_TRUE(Shows("enterCookBtn"));
    harness.Stop();
  }
}

TEST_F(StoryPlayer, ANewDayWhoseSceneCannotBeFetchedStillBeginsTheDay) {
  // The last task of day 1 is played from a good file; the new day's file is missing, and the day must not hang behind
  // the mask.
  StartAt(5);
  harness.Server(Json::Parse(R"({"faults": [{"path": "Plot_2.json", "status": 404}]})"));
  harness.Open("TaskPage");
  harness.Wait(1);
  harness.Tap("taskStartBtn");
  PlayThrough(40);
  harness.TakeErrors();
  EXPECT_EQ(harness.Get("player", "/Day").Int(), 2);
  EXPECT_EQ(harness.Get("player", "/Task").Int(), 1);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  EXPECT_TRUE(Shows("enterCookBtn"));
}

TEST_F(StoryPlayer, AnOperationOfNoKnownKindIsPassedOver) {
  StartAt(4);
  harness.Server(Json::Parse(
      R"({"faults": [{"path": "Plot_1.json", "body": "[[], [], [], [], [{\"type\": \"dance\", \"operation\": {}}]]"}]})"));
  harness.Open("TaskPage");
  harness.Wait(1);
  harness.Tap("taskStartBtn");
  PlayThrough(10);
  EXPECT_EQ(harness.Get("player", "/Task").Int(), 5);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  EXPECT_TRUE(Shows("enterCookBtn"));
}

}  // namespace
