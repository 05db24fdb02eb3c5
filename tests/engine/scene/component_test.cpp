#include "engine/scene/component.h"

#include "engine/motion/clock.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;

std::vector<std::string> calls;

class Recorder : public engine::Component {
 public:
  Recorder(Node root, std::string tag, bool frames = false)
      : Component(std::move(root)), tag(std::move(tag)), frames(frames) {}
  int frameCount = 0;
  int tickCount = 0;

 protected:
  void OnStart() override { calls.push_back(tag + " start"); }
  void OnShown() override { calls.push_back(tag + " shown"); }
  void OnHidden() override { calls.push_back(tag + " hidden"); }
  void OnFrame() override {
    if (frames) {
      ++frameCount;
    } else {
      Component::OnFrame();
    }
  }
  void OnTick() override { ++tickCount; }

 private:
  std::string tag;
  bool frames;
};

class Components : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    calls.clear();
    page = Make("HookPage", R"(Item { Item { objectName: "panel"; visible: false; Item { objectName: "child" } } })");
  }
  Node page;
};

TEST_F(Components, StartComesOnceBeforeTheFirstShowAndHooksFollowTheParent) {
  const Node panel = page.Find("panel");
  panel.Add<Recorder>("panel");
  page.Find("child").Add<Recorder>("child");
  EXPECT_TRUE(calls.empty());  // Hidden under its parent.
  panel.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel start", "panel shown", "child start", "child shown"}));
  calls.clear();
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel hidden", "child hidden", "panel shown", "child shown"}));
  calls.clear();
  page.Destroy();  // Destruction is no hiding.
  EXPECT_TRUE(calls.empty());
}

// Showing or hiding a node that is already so, or one under a hidden parent, changes nothing beneath it; the hooks
// still follow each real change, a lifted node's included.
TEST_F(Components, HooksComeOnlyWhereTheShownStateReallyChanges) {
  const Node panel = page.Find("panel");
  const Node child = page.Find("child");
  child.Add<Recorder>("child");
  child.SetActive(false);  // Under the hidden panel: its own flag alone.
  child.SetActive(true);
  EXPECT_TRUE(calls.empty());
  panel.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"child start", "child shown"}));
  calls.clear();
  panel.SetActive(true);
  child.SetActive(true);
  EXPECT_TRUE(calls.empty());
  child.SetActive(false);
  child.SetActive(false);
  EXPECT_EQ(calls, std::vector<std::string>{"child hidden"});
  calls.clear();
  // The flag kept apart from Qt's own: a child hidden under a hidden panel stays hidden when the panel shows.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_FALSE(child.Active());
  EXPECT_TRUE(calls.empty());

  const Node layer = Make("HookLayer", "Item {}");
  child.SetActive(true);
  child.LiftInto(layer);
  calls.clear();
  panel.SetActive(false);
  child.SetActive(false);
  child.SetActive(true);
  EXPECT_EQ(calls, std::vector<std::string>{"child hidden"});
  calls.clear();
  panel.SetActive(true);
  EXPECT_EQ(calls, std::vector<std::string>{"child shown"});
  calls.clear();
  child.SetActive(false);
  EXPECT_EQ(calls, std::vector<std::string>{"child hidden"});
}

TEST_F(Components, AComponentAddedToAShownNodeStartsAtOnce) {
  page.Find("panel").SetActive(true);
  page.Find("child").Add<Recorder>("late");
  EXPECT_EQ(calls, (std::vector<std::string>{"late start", "late shown"}));
}

TEST_F(Components, FramesAndTicksRunOnlyWhileShown) {
  const Node panel = page.Find("panel");
  Recorder& busy = panel.Add<Recorder>("busy", true);
  Frames(30);
  EXPECT_EQ(busy.frameCount, 0);
  panel.SetActive(true);
  Frames(120);
  EXPECT_EQ(busy.frameCount, 120);
  EXPECT_EQ(busy.tickCount, 2);
  panel.SetActive(false);
  Frames(120);
  EXPECT_EQ(busy.frameCount, 120);
  EXPECT_EQ(busy.tickCount, 2);
}

TEST_F(Components, AScopeEndsWithItsNodeAndTheComponentOutlivesTheFrameThatDestroysIt) {
  const Node panel = page.Find("panel");
  panel.SetActive(true);
  Recorder& recorder = panel.Add<Recorder>("doomed");
  const engine::Ref<Recorder> ref(&recorder);
  const engine::Scope scope = panel;
  EXPECT_TRUE(scope.Alive());
  EXPECT_EQ(panel.Get<Recorder>(), &recorder);
  panel.Destroy();
  EXPECT_FALSE(scope.Alive());
  EXPECT_FALSE(ref);  // Its own scope ended too, though its memory stays until the frame ends.
  Frames(1);
}

}  // namespace
}  // namespace scene_test
