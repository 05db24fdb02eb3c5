/*
 * Drives the host that steps, draws and ends a run, first through the scene fixture and then with
 * a host that has a window of its own. The fixture's tests call Step and Draw by hand, which lets
 * them measure stepping speed and tell a frame that drew from one that did not. The window tests
 * check pointer mapping across window sizes and the loop in Run that paces itself by real time.
 * Requests to quit or restart are made first and take effect in a step that follows.
 */
#include "engine/platform/host.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <chrono>
#include <filesystem>

#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "engine/platform/probe.h"
#include "engine/platform/system.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/widgets.h"

namespace scene_test {
namespace {

using engine::Node;

// What an idle screen of the game holds: pictures, outlined labels, buttons in a list, and a clock that ticks.
constexpr const char* kIdleScreen = R"(
Item {
  width: 750; height: 1500
  Picture { anchors.fill: parent; key: "Icon/coin" }
  Column {
    y: 200; spacing: 10
    Repeater {
      model: 12
      Row {
        spacing: 10
        TapArea { width: 160; height: 90; Picture { anchors.fill: parent; key: "Icon/gem" } Label { text: "<sprite=0>99"; outline: "white" } }
        Label { objectName: "countdown"; text: "00:00:00"; fontSize: 30 }
        ProgressBar { width: 200; height: 30; value: 0.5; text: "5/10" }
      }
    }
  }
})";

// Changes a label's text on every tick, so the idle screen is never wholly still and the measured
// steps include text updates. It looks the label up anew each time, which is part of the cost.
class Countdown : public engine::Component {
 public:
  using Component::Component;
  int seconds = 0;

 protected:
  void OnTick() override { engine::Label(Find("countdown")).SetText(std::to_string(++seconds)); }
};

TEST_F(SceneTest, AnIdleGameSteppedWithoutDrawingRunsFarFasterThanRealTime) {
  const Node page = Make("IdlePage", kIdleScreen);
  page.Add<Countdown>();
  Frames(10);
  constexpr int kFrames = 60 * 120;  // Two minutes of game time.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    host->Step();
    engine::PumpEvents([] { return true; }, std::chrono::seconds(1));  // As the harness does after every frame.
  }
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The 7200 frames make 120 seconds of game time, so a speed of at least 200 allows the loop 0.6
  // seconds of real time.
  const double speed = kFrames * engine::kFrameSeconds / real;
  std::printf("an idle screen stepped %d frames in %.3f s: %.0f times real time\n", kFrames, real, speed);
  EXPECT_GE(speed, 200);
}

TEST_F(SceneTest, NothingIsDrawnWhileNothingChanges) {
  const Node page =
      Make("StillPage", R"(Item { width: 750; height: 1500; Label { objectName: "label"; text: "still" } })");
  // Draw tells whether it painted anything. The new page needs painting, 60 frames without a
  // change need none, and one changed text needs exactly one more.
  EXPECT_TRUE(host->Draw());
  Frames(60);
  EXPECT_FALSE(host->Draw());
  engine::Label(page.Find("label")).SetText("moved");
  EXPECT_TRUE(host->Draw());
  EXPECT_FALSE(host->Draw());
  const std::string file = (std::filesystem::temp_directory_path() / "shellbay-host-shot.png").string();
  ASSERT_TRUE(host->SaveScreenshot(file));
  // The last Draw painted nothing, yet the saved picture must still be the whole design area.
  EXPECT_EQ(QImage(QString::fromStdString(file)).size(), QSize(750, 1500));
  std::filesystem::remove(file);
}

TEST_F(SceneTest, ALayoutWarningIsAnError) {
  expectErrors = true;
  Make("BrokenPage", R"(Item { width: nothing.width })");
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nothing is not defined"), std::string::npos) << errors[0];
  EXPECT_FALSE(engine::Instantiate("NoSuchPage", engine::SceneRoot()));
  // One error again, not two: the earlier call to Errors already took the layout's warning away.
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_FALSE(engine::HasLayout("NoSuchPage"));
}

TEST_F(SceneTest, ARunEndsAsAKillAndAQuitOrARestartAfterTheFrame) {
  const Node page = Make("RunPage", R"(Item { })");
  int quitting = 0;
  engine::Quitting().Add(engine::RunScope(), [&] { ++quitting; });
  // Ending a run directly works like a kill: Quitting is not raised, node handles turn false and
  // the scene is emptied.
  host->EndRun();
  EXPECT_FALSE(host->Running());
  EXPECT_FALSE(page);
  EXPECT_EQ(quitting, 0);
  EXPECT_TRUE(engine::SceneRoot().Children().empty());

  int begun = 0;
  // The old host must be gone before the next is built; assigning alone would construct the new
  // one while the old still lived.
  host.reset();
  host = std::make_unique<engine::Host>(engine::Host::Options{.begin = [&] { ++begun; }});
  host->BeginRun();
  engine::Quitting().Add(engine::RunScope(), [&] { ++quitting; });
  engine::RequestRestart();
  // BeginRun made the count 1. The restart waits for this step, which raises Quitting once and
  // calls begin again, making it 2.
  host->Step();
  EXPECT_EQ(begun, 2);
  EXPECT_EQ(quitting, 1);
  EXPECT_TRUE(host->Running());
  engine::RequestQuit();
  host->Step();
  EXPECT_FALSE(host->Running());
  // A quit, unlike a restart, begins no further run.
  EXPECT_EQ(begun, 2);
}

// A host with a window, begun afresh for each test. Its teardown fails the test on any error
// logged, including those logged while the host was being destroyed.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InitGraphics(engine::Display::kHeadless);
    host = std::make_unique<engine::Host>(engine::Host::Options{.display = engine::Display::kWindow, .title = "test"});
    host->BeginRun();
    // Gives null when no window exists, which is why the tests assert on it before use.
    window = QGuiApplication::topLevelWindows().value(0);
  }
  void TearDown() override {
    host.reset();
    engine::ClearAssetOverrides();
    for (const engine::LogLine& line : engine::TakeLogLines())
      EXPECT_NE(line.level, engine::LogLevel::kError) << line.text;
  }
  std::unique_ptr<engine::Host> host;
  // Borrowed from Qt's list of windows, not owned here.
  QWindow* window = nullptr;
};

TEST_F(Window, TheDesignScalesWithTheFrameKeepingItsShape) {
  ASSERT_TRUE(window);
  const struct {
    QSize size;
    double scale;
    QPointF origin;
  } cases[] = {{{375, 750}, 0.5, {0, 0}},
               {{600, 750}, 0.5, {112.5, 0}},
               {{1500, 1500}, 1, {375, 0}},
               {{750, 3000}, 1, {0, 750}}};
  for (const auto& c : cases) {
    window->resize(c.size);
    // The scene keeps its 750 by 1500 units at every window size; only the mapping to pixels
    // changes.
    const engine::Rect screen = engine::SceneRoot().WorldRect();
    EXPECT_EQ(screen.Size(), (engine::Vec2{750, 1500})) << c.size.width();
    // A press at a design point lands on the same design point, whatever the window's size.
    engine::probe::PointerDown({100, 200});
    host->Step();
    // The probe counts y from the top and the pointer from the bottom, so 200 becomes 1500 - 200 =
    // 1300.
    EXPECT_EQ(engine::Pointer().position, (engine::Vec2{100, 1300})) << c.size.width();
    engine::probe::PointerUp({100, 200});
    // This step lets the release through, so the next size starts without a finger held down.
    host->Step();
  }
}

TEST_F(Window, RunFeedsTheClockFromRealTimeAndDrawsOnlyChanges) {
  ASSERT_TRUE(window);
  auto* quick = qobject_cast<QQuickWindow*>(window);
  ASSERT_TRUE(quick);
  int drawn = 0;
  QObject::connect(quick, &QQuickWindow::afterRendering, [&] { ++drawn; });
  // The layout must be registered before it is instantiated by name; TearDown removes it again.
  engine::OverrideAsset("ui/test/RunPage.qml",
                        "import QtQuick\nimport engine\nItem { Label { objectName: \"label\" } }\n");
  const engine::Label label = engine::Instantiate("RunPage", engine::SceneRoot()).Find("label");
  // Holds -1 until frame 20 stores the count, and -2 if anything was drawn by frame 40. Either
  // value fails the check for at least 1 below.
  int drawnWhenStill = -1;
  // Run does not return until the run ends, so the test acts from inside the frames, and the
  // request at frame 50 is what lets it finish.
  engine::On(engine::Phase::kLate).Add(engine::RunScope(), [&] {
    if (engine::FrameCount() == 20) drawnWhenStill = drawn;
    if (engine::FrameCount() == 40 && drawn != drawnWhenStill) drawnWhenStill = -2;
    if (engine::FrameCount() == 41) label.SetText("changed");
    if (engine::FrameCount() == 50) engine::RequestQuit();
  });
  const auto start = std::chrono::steady_clock::now();
  host->Run();
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(host->Running());
  // Fifty frames take about 0.83 seconds, so a loop that ran unpaced or fell far behind would miss
  // this range.
  EXPECT_NEAR(real, 50 * engine::kFrameSeconds, 0.25);
  EXPECT_GE(drawnWhenStill, 1);  // Frames 20 to 40 changed nothing and drew nothing.
  // The text changed at frame 41 must have caused at least one more drawing.
  EXPECT_GT(drawn, drawnWhenStill);
}

}  // namespace
}  // namespace scene_test
