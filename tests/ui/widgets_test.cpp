// The small widgets that windows share: scrolling to a row, and a picture that flips through frames.
#include "engine/scene/widgets.h"

#include <gtest/gtest.h>

#include "ui/main_screen/main_scene.h"
#include "ui/widgets/frame_ani_player.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

TEST(ScrollNavigation, ARowIsCentredWithinTheRangeAndAListThatFitsStaysWhereItIs) {
  struct Case {
    const char* what;
    float current;
    float shift;
    float content;
    float view;
    float expected;
  };
  // Where the content is larger than the view, the target is current + shift / (content - view),
  // held to 0..1: 300 / 900 gives 1/3, 0.5 - 450 / 900 gives 0, and 0.9 + 500 / 900 is cut to 1.
  // At 700 or 300 in a view of 700 there is no range to divide by, so current comes back
  // unchanged.
  const Case cases[] = {
      {"a row right of the centre", 0, 300, 1600, 700, 1.f / 3},
      {"a row left of the centre", 0.5f, -450, 1600, 700, 0},
      {"past the end", 0.9f, 500, 1600, 700, 1},
      {"a list that just fits", 0.4f, 120, 700, 700, 0.4f},
      {"a bar with no room to scroll", 1, -80, 300, 700, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_NEAR(ui::NormalizedTarget(each.current, each.shift, each.content, each.view), each.expected, 1e-5);
  }
}

class Widgets : public UiTest {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(Widgets, FramesFlipEverySpeedFramesAndTheLastOneRunsItsActionOnce) {
  const engine::Image picture = ui::Scene().arrow;
  picture.SetActive(true);
  ui::FrameAniPlayer& player = picture.Add<ui::FrameAniPlayer>();
  int finished = 0;
  // Four pictures need three flips: after 30 frames the third still shows, and the next frame
  // brings the last one and runs the action with it.
  player.Refresh({"Icon/coin", "Icon/gem", "Icon/energy", "Icon/star"}, [&] { ++finished; });
  harness.Frames(30);
  EXPECT_EQ(picture.GetSprite(), "Icon/energy");
  EXPECT_EQ(finished, 0);
  harness.Frames(1);
  EXPECT_EQ(picture.GetSprite(), "Icon/star") << "the 31st frame shows the last picture";
  EXPECT_EQ(finished, 1);
  // Longer than the whole run of 31 frames, so a player that started over would have run the
  // action again by now.
  harness.Frames(40);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(Widgets, TheSideBarsScrollWhenManyButtonsShow) {
  const ui::MainScene& scene = ui::Scene();
  for (const engine::Node& button : scene.leftUI.Find("content").Children()) button.SetActive(true);
  harness.Wait(0.5);
  const auto reachable = [this](std::string_view name) {
    for (const Json& control : harness.Screen()["controls"].Items()) {
      // Names are matched by their end; the leading slash in the arguments keeps a longer name
      // with the same ending from matching.
      if (control.String().ends_with(name)) return true;
    }
    return false;
  };
  EXPECT_TRUE(reachable("/benefitBtn"));
  EXPECT_FALSE(reachable("/btn_butterFly")) << "the last button starts below the bar's end";
  // Each drag goes 900 up along the left bar, which scrolls its content towards the last button.
  for (int i = 0; i < 4; ++i) harness.Drag("70,1150", "70,250");
  harness.Wait(0.5);
  EXPECT_TRUE(reachable("/btn_butterFly"));
}

}  // namespace
}  // namespace ui_test
