// The dialogue of a task's scene, tap by tap: an empty dialogue, a thought, the taps after the last line, and the skip
// that ends one dialogue and lets the scene go on.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace {

/// Task 1_4's scene as the story server sends it here: an empty dialogue, one with a thought and a speech, and one
/// more line.
constexpr const char* kScene = R"([[], [], [], [], [
  {"type": "dialog", "operation": {"dialog": []}},
  {"type": "dialog", "operation": {"dialog": [
    {"character": "Mira", "dialogue": "柜台要不要刷成蓝色呢？", "think": false},
    {"character": "Dario", "dialogue": "刷子我都带来啦。"}]}},
  {"type": "dialog", "operation": {"dialog": [{"character": "Marnie", "dialogue": "慢慢来，奶奶等着看。"}]}}
]])";

class Dialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Task", Json(4));
    harness.SetDocument("player", "/Coin", Json(5000));
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    test::CloseStartWindows(harness);
    harness.Server(
        Json::Object({{"faults", Json::Array({Json::Object({{"path", "Plot_1.json"}, {"body", kScene}})})}}));
    harness.Open("TaskPage");
    harness.Wait(1);
    harness.Tap("taskStartBtn");
    harness.Wait(4);
    harness.Requests();
  }

  bool Shows(std::string_view control) const {
    for (const Json& shown : harness.Screen()["controls"].Items()) {
      if (shown.String().ends_with(control)) return true;
    }
    return false;
  }
  bool Says(std::string_view line) const {
    for (const Json& text : harness.Screen()["texts"].Items()) {
      if (text.String() == line) return true;
    }
    return false;
  }
  /// Whether a shown bubble takes the form `form` ("dialogThink" or "dialogTalk").
  static bool ShownForm(const char* form) {
    for (const engine::Node& node : engine::SceneRoot().FindAll(form)) {
      if (node.Shown()) return true;
    }
    return false;
  }
  std::string Sent() { return harness.Requests().Dump(); }

  test::Harness harness;
};

TEST_F(Dialogue, EachTapShowsOneEntryAndTheSkipEndsOnlyItsOwnDialogue) {
  // An empty dialogue offers to go on at once, with nothing to skip.
  EXPECT_TRUE(Shows("continueBtn"));
  EXPECT_FALSE(Shows("skipBtn"));
  harness.Tap("nextBtn");
  harness.Wait(0.5);
  EXPECT_TRUE(Shows("continueBtn")) << "a tap after the last entry changes nothing";
  EXPECT_EQ(harness.Get("player", "/Task").Int(), 4);
  harness.Tap("continueBtn");
  harness.Wait(1);

  // "think" makes a thought whatever its value.
  EXPECT_TRUE(Says("柜台要不要刷成蓝色呢？"));
  EXPECT_TRUE(ShownForm("dialogThink"));
  EXPECT_FALSE(ShownForm("dialogTalk"));
  EXPECT_FALSE(Says("刷子我都带来啦。")) << "one entry a tap";
  EXPECT_FALSE(Shows("continueBtn"));

  // The skip ends this dialogue; the scene goes on with its next one, and the skip is counted for the task.
  harness.Tap("skipBtn");
  harness.Wait(1);
  EXPECT_TRUE(Says("慢慢来，奶奶等着看。"));
  EXPECT_FALSE(Says("刷子我都带来啦。"));
  const std::string sent = Sent();
  EXPECT_NE(sent.find("PlotSkip"), std::string::npos);
  EXPECT_NE(sent.find("10005"), std::string::npos) << "day 1, task 4, reported as task + 1";

  harness.Tap("continueBtn");
  harness.Wait(5);
  EXPECT_EQ(harness.Get("player", "/Task").Int(), 5) << "the scene ended and the task was done";
}

}  // namespace
