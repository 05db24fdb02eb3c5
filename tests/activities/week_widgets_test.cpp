// The week events' stepped widgets on the board: the step shown is the widget's memory of what it last drew, so a
// refresh after steps were passed fills the bar first and then jumps to the step reached.
#include <gtest/gtest.h>

#include "activities/floor/floor_widget.h"
#include "board/event_bar.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace {

// Monday 7 February 2028, 10:00, outside every schedule of the main screen.
constexpr int64_t kMonday = 1833415200;

class FloorWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetClock(kMonday);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    harness.SetDocument("player", "/WeekActivity", Json::Parse(R"({"code":"Floor_3","step":1,"point":5,
        "reward":{"progress":0,"total":0,"round":0},"unlock":[false,false],"receive":[0,0,0]})"));
    run.Calendar({{.code = "Floor_3", .startT = kMonday - test::kDay, .endT = kMonday + 6 * test::kDay}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }

  std::string Text(const char* name) const {
    return EventBar::Widget(FloorWidget::kName).TryFind(name).GetString("text");
  }
  float Bar() const { return engine::Slider(EventBar::Widget(FloorWidget::kName).TryFind("floorProgress")).Value(); }
  /// The save moves on by itself (the floor's own rules), and the widget is asked to draw it.
  void SaveAt(int step, int point) {
    const Json week = GameData::PlayerData()["WeekActivity"];
    week.Set("step", step);
    week.Set("point", point);
    ChessBoard::RefreshFloorProgress();
  }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(FloorWidgetTest, PassedStepsFillTheBarThenTheStepJumpsToTheOneReached) {
  // The floor table's steps take 20, 30, 40, 50, 65, 80, ..., 12 steps in all, the last 260.
  ASSERT_TRUE(EventBar::Widget(FloorWidget::kName).Active());
  EXPECT_EQ(Text("floorRank"), "2") << "drawn from 1 at the start, one step passed";
  EXPECT_EQ(Text("floorProgressTxt"), "5/30");

  SaveAt(5, 10);
  EXPECT_EQ(Text("floorProgressTxt"), "30/30") << "the step shown, full, while the bar fills";
  EXPECT_EQ(Text("floorRank"), "2");
  harness.Wait(1.5);
  EXPECT_EQ(Text("floorRank"), "6");
  EXPECT_EQ(Text("floorProgressTxt"), "10/80");
  EXPECT_NEAR(Bar(), 10.0f / 80, 0.01f);

  SaveAt(5, 40);
  harness.Wait(1.5);
  EXPECT_EQ(Text("floorRank"), "6") << "within the step: only the bar moves";
  EXPECT_NEAR(Bar(), 0.5f, 0.01f);

  // Every step done: the last row full, at every refresh.
  for (int refresh = 0; refresh < 2; ++refresh) {
    SaveAt(12, 0);
    harness.Wait(1.5);
    EXPECT_EQ(Text("floorRank"), "12");
    EXPECT_EQ(Text("floorProgressTxt"), "260/260");
    EXPECT_NEAR(Bar(), 1.0f, 0.01f);
  }
}

}  // namespace
