/*
 * Checks what node handles report and change, each test on a small layout written for it through
 * the fixture's Make. A test finds nodes by name, acts on them and asserts at once, or after
 * Frames(n) where the work is due at a frame, as with freeing destroyed items and building layouts
 * asked for later. Errors() empties the log as it reads, so a count covers only what was logged
 * since the last read. A test that leaves an error unread fails in the fixture's teardown unless
 * it sets expectErrors.
 */
#include "engine/scene/node.h"

#include "engine/scene/widgets.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;

TEST_F(SceneTest, FindsTheNearestByNameAndStepsThroughPaths) {
  const Node page = Make("FindPage", R"(
Item {
  Item { objectName: "row"; Item { Item { objectName: "icon"; property int depth: 3 } } }
  Item { objectName: "icon"; property int depth: 1 }
  Item { objectName: "other"; visible: false; Item { objectName: "row"; Item { objectName: "icon"; property int depth: 2 } } }
})");
  ASSERT_TRUE(page);
  EXPECT_EQ(page.Name(), "FindPage");
  // Nearness beats layout order: the icon directly under the page wins over the one three levels
  // down, though that one is written first.
  EXPECT_EQ(page.Find("icon").GetNumber("depth"), 1);
  // Each step of a path searches at any depth below the last, since this icon is two levels under
  // its row. The row directly under the page is taken before the one inside "other".
  EXPECT_EQ(page.Find("row/icon").GetNumber("depth"), 3);
  // "other" is hidden, so lookups must not skip invisible nodes.
  EXPECT_EQ(page.Find("other/row/icon").GetNumber("depth"), 2);
  EXPECT_EQ(page.FindAll("icon").size(), 3u);
  EXPECT_EQ(page.FindAll("icon")[0].GetNumber("depth"), 3);  // Layout order: depth first.
  EXPECT_FALSE(page.TryFind("row/nothing"));
  // TryFind reports nothing on a miss while Find logs one error. Reading the log here also empties
  // it, so the count below is Find's alone.
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(page.Find("nothing"));
  ASSERT_EQ(Errors().size(), 1u);
}

TEST_F(SceneTest, ChildrenLeaveOutTemplatesRepeatersAndTheEnginesOwnParts) {
  const Node page = Make("ChildPage", R"(
Item {
  Picture { objectName: "a"; key: "Icon/coin"; Label { objectName: "inner"; text: "x" } }
  Template { objectName: "rowTemplate"; Item { objectName: "row" } }
  Repeater { model: 2; Item { objectName: "repeated" } }
  Label { objectName: "b"; text: "hello" }
})");
  std::vector<std::string> names;
  for (const Node& child : page.Children()) names.push_back(child.Name());
  // The repeater and the template are both left out, but the two items the repeater made stand in
  // its place in the order.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "repeated", "repeated", "b"}));
  // Only the label written inside the picture counts, not the parts a picture is built from.
  EXPECT_EQ(page.Find("a").ChildCount(), 1);
  EXPECT_EQ(page.Find("a").Children()[0].Name(), "inner");
  EXPECT_EQ(page.Find("inner").Parent(), page.Find("a"));
  // Find still reaches a template that Children() leaves out; filling a list depends on that.
  EXPECT_TRUE(page.Find("rowTemplate"));
}

// A button draws its face into a layer only while it shows; the picture that Qt keeps for the layer is no child of the
// button's, so turning it on and off leaves the walks alone and no node of the game ever names it.
TEST_F(SceneTest, ALayerTurnedOnAndOffAddsNoChildAndLeavesNoDeadNode) {
  const Node page = Make("LayerPage", R"(
Item {
  Item {
    id: button
    objectName: "button"
    visible: false
    Item { objectName: "face"; anchors.fill: parent; layer.enabled: button.visible }
    Label { objectName: "caption"; text: "x" }
  }
})");
  const Node button = page.Find("button");
  const auto names = [&] {
    std::vector<std::string> found;
    for (const Node& child : button.Children()) found.push_back(child.Name());
    return found;
  };
  const std::vector<std::string> expected{"face", "caption"};
  EXPECT_EQ(names(), expected);
  // These handles are taken before the layer is first turned on, so comparing against them shows
  // that the same nodes live on, not just nodes of the same names.
  std::vector<Node> held = button.Children();
  for (int round = 0; round < 3; ++round) {
    button.SetActive(true);
    Frames(1);
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(button.Children(), held);
    button.SetActive(false);
    Frames(1);
    EXPECT_EQ(names(), expected);
  }
  for (const Node& child : held) EXPECT_TRUE(child);
  // The page goes while handles to its parts are still held; an error logged by this would fail
  // the teardown.
  page.Destroy();
  Frames(1);
}

TEST_F(SceneTest, SiblingOrderIsTheOrderOfDrawingAndOfLayout) {
  const Node page = Make("OrderPage", R"(
Column {
  Item { objectName: "a"; width: 10; height: 10 }
  Item { objectName: "b"; width: 10; height: 20 }
  Item { objectName: "c"; width: 10; height: 30 }
})");
  const Node a = page.Find("a"), b = page.Find("b"), c = page.Find("c");
  // The order goes from a b c to c a b here, to c b a when a moves last, and back to c a b when b
  // is sent past the end.
  c.MoveToFirst();
  EXPECT_EQ(c.SiblingIndex(), 0);
  EXPECT_EQ(a.SiblingIndex(), 1);
  a.MoveToLast();
  b.SetSiblingIndex(5);  // Past the end is the end.
  std::vector<std::string> names;
  for (const Node& child : page.Children()) names.push_back(child.Name());
  EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
  // Reordering alone need not have moved the items yet; this makes the column place them now,
  // without running a frame.
  page.ForceLayout();
  // The column stacks them in the same order, top down, and y points up.
  EXPECT_GT(c.WorldPosition().y, a.WorldPosition().y);
  EXPECT_GT(a.WorldPosition().y, b.WorldPosition().y);
}

TEST_F(SceneTest, AnOwnFlagIsKeptApartFromBeingShownUnderHiddenParents) {
  const Node page = Make("FlagPage", R"(
Item {
  Item { objectName: "panel"; visible: false
    Item { objectName: "on" }
    Item { objectName: "off"; visible: false }
  }
})");
  const Node panel = page.Find("panel"), on = page.Find("on"), off = page.Find("off");
  EXPECT_FALSE(panel.Active());
  // Active() is the node's own flag and Shown() also takes its parents into account. In QML,
  // reading visible under a hidden parent gives false, so it could not serve as the own flag.
  EXPECT_TRUE(on.Active());
  EXPECT_FALSE(on.Shown());
  EXPECT_FALSE(off.Active());
  // Both flags are swapped while the panel is hidden; they must be remembered and take effect once
  // it shows.
  off.SetActive(true);
  on.SetActive(false);
  EXPECT_TRUE(off.Active());
  EXPECT_FALSE(on.Active());
  panel.SetActive(true);
  EXPECT_TRUE(off.Shown());
  EXPECT_FALSE(on.Shown());
  EXPECT_FALSE(on.Active());
}

TEST_F(SceneTest, ADestroyedNodeTestsFalseAndItsUseIsAReportedError) {
  const Node page = Make("GonePage", R"(Item { Item { objectName: "child" } })");
  const Node child = page.Find("child");
  const Node copy = child;
  page.Destroy();
  // Handles turn false at once, and so do copies and handles to children, although the items
  // themselves live until the frame ends.
  EXPECT_FALSE(page);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(Errors().empty());
  // Each use of a dead handle logs one error and does nothing else: this call and the Name() below
  // make the two counted. Merely testing a handle logs none.
  copy.SetPosition({1, 2});
  EXPECT_EQ(copy.Name(), "");
  EXPECT_EQ(Errors().size(), 2u);
  Frames(1);  // The items go at the end of the frame.
  EXPECT_TRUE(engine::SceneRoot().Children().empty());
}

TEST_F(SceneTest, APartOfALayoutGoesWithoutUpsettingTheBindingsOfItsNeighbours) {
  const Node page = Make("BindPage", R"(
Item {
  Item { objectName: "login"
    Item { id: bar; objectName: "bar"; height: 10 }
    Item { objectName: "caption"; anchors.top: bar.bottom; width: bar.width }
  }
})");
  // The caption is bound to its neighbour bar, and both go with their parent. Nothing here reads
  // the log, so the fixture's teardown is what catches an error from a binding run during the
  // removal.
  page.Find("login").Destroy();
  Frames(1);
  EXPECT_FALSE(page.TryFind("login"));
  EXPECT_FALSE(page.TryFind("caption"));
  EXPECT_EQ(page.ChildCount(), 0);
  page.Destroy();
  Frames(1);
}

TEST_F(SceneTest, ALayoutBuiltLaterArrivesOnTheNextFrameUnlessItsOwnerHasGone) {
  engine::OverrideAsset("ui/test/LaterRow.qml", "import QtQuick\nItem { objectName: \"row\" }\n");
  const Node page = Make("LaterPage", R"(Item { Item { objectName: "gone" } })");
  std::vector<std::string> arrived;
  engine::InstantiateLater(page, "LaterRow", page,
                           [&](Node node) { arrived.push_back(node ? node.Parent().Name() : "none"); });
  // The parent goes before the frame, so the callback still runs but is given an empty node. An
  // ended owner is different: its callback is not run at all.
  engine::InstantiateLater(page, "LaterRow", page.Find("gone"),
                           [&](Node node) { arrived.push_back(node ? "built" : "none"); });
  engine::Owner owner;
  engine::InstantiateLater(&owner, "LaterRow", page, [&](Node) { arrived.push_back("ended owner"); });
  owner.EndScope();
  page.Find("gone").Destroy();
  EXPECT_TRUE(arrived.empty());
  Frames(1);
  EXPECT_EQ(arrived, (std::vector<std::string>{"LaterPage", "none"}));
  // The layout's root calls itself "row", yet the built node bears the layout's name.
  EXPECT_EQ(page.Children().back().Name(), "LaterRow");  // Named after its key.
}

TEST_F(SceneTest, ReparentingMovesToTheEndAndInPlaceKeepsTheScreenPlace) {
  const Node page = Make("ParentPage", R"(
Item {
  width: 750; height: 1500
  Item { objectName: "left"; x: 0; y: 0; width: 300; height: 300; Item { objectName: "first" } Item { objectName: "token"; x: 40; y: 50; width: 20; height: 20 } }
  Item { objectName: "right"; x: 400; y: 600; width: 200; height: 200; scale: 2; Item { objectName: "resident" } }
})");
  const Node token = page.Find("token"), left = page.Find("left"), right = page.Find("right");
  const engine::Rect before = token.WorldRect();
  // The new parent is drawn at twice its size, so a token that merely kept its width of 20 would
  // show 40 wide; the size check below guards against that.
  token.SetParentInPlace(right);
  EXPECT_EQ(token.Parent(), right);
  EXPECT_EQ(token.SiblingIndex(), 1);
  const engine::Rect after = token.WorldRect();
  EXPECT_NEAR(after.min.x, before.min.x, 0.01);
  EXPECT_NEAR(after.min.y, before.min.y, 0.01);
  EXPECT_NEAR(after.Size().x, before.Size().x, 0.01);
  token.SetParent(left);
  EXPECT_EQ(token.Position(), (engine::Vec2{0, 0}));  // At the parent's centre.
  // The left panel is 300 square at the top left, so its centre is 150 from the left and 1500 -
  // 150 = 1350 up.
  EXPECT_EQ(token.WorldPosition(), (engine::Vec2{150, 1350}));
}

TEST_F(SceneTest, PositionsPointUpFromTheAnchorWhateverTheLayoutsAnchors) {
  const Node page = Make("PlacePage", R"(
Item {
  width: 750; height: 1500
  Item { objectName: "box"; width: 100; height: 40; anchors.right: parent.right; anchors.bottom: parent.bottom }
  Item { objectName: "corner"; property point anchorPoint: Qt.point(0, 1); x: 10; y: 20; width: 40; height: 40 }
})");
  const Node box = page.Find("box"), corner = page.Find("corner");
  // The box's centre is at x 700 and 20 above the bottom. Measured from the page's centre (375,
  // 750), that is 325 and -730.
  EXPECT_EQ(box.Position(), (engine::Vec2{325, -730}));
  EXPECT_EQ(corner.Position(), (engine::Vec2{30, -40}));  // From the top left, y up.
  // Setting a position must win over the layout's anchors to the right and bottom: the centre goes
  // to 375, 750 + 100.
  box.SetPosition({0, 100});
  EXPECT_EQ(box.WorldPosition(), (engine::Vec2{375, 850}));
  // An offset shifts where the node shows without changing the position it reports.
  box.SetOffset({5, -5});
  EXPECT_EQ(box.WorldPosition(), (engine::Vec2{380, 845}));
  EXPECT_EQ(box.Position(), (engine::Vec2{0, 100}));
  box.SetOffset({});
  box.SetWorldPosition({100, 100});
  EXPECT_EQ(box.WorldPosition(), (engine::Vec2{100, 100}));
  EXPECT_EQ(box.WorldRect().min, (engine::Vec2{50, 80}));
  // Local points are measured from the node's centre, now at (100, 100), with y up.
  EXPECT_EQ(box.ToWorld({10, 10}), (engine::Vec2{110, 110}));
  EXPECT_EQ(box.ToLocal({110, 110}), (engine::Vec2{10, 10}));
}

TEST_F(SceneTest, ScalesAreNonUniformAboutThePivotAndMayMirror) {
  const Node page = Make("ScalePage", R"(
Item { width: 750; height: 1500; Item { objectName: "box"; x: 100; y: 100; width: 100; height: 50 } })");
  const Node box = page.Find("box");
  const engine::Vec2 pivot = box.WorldPosition();
  box.SetScale({-2, 0.5f});
  EXPECT_EQ(box.Scale(), (engine::Vec2{-2, 0.5f}));
  EXPECT_EQ(box.WorldPosition(), pivot);
  // The 100 by 50 box becomes 200 by 25; mirroring turns no size negative.
  EXPECT_EQ(box.WorldRect().Size(), (engine::Vec2{200, 25}));
  // Resizing keeps the pivot in place, and the scale still applies: 50 by 50 shows as 100 by 25.
  box.SetSize({50, 50});
  EXPECT_EQ(box.WorldPosition(), pivot);
  EXPECT_EQ(box.WorldRect().Size(), (engine::Vec2{100, 25}));
  box.SetRotation(90);
  EXPECT_EQ(box.Rotation(), 90);
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

// A layout that fails to build reports it each time it is asked for and never crashes; once its file is mended, the
// next opening builds it, in the same process. Both a file that does not parse and one that names a part that is
// nowhere.
TEST_F(SceneTest, AFailedLayoutIsReportedAtEachOpeningAndBuildsOnceItsFileIsMended) {
  // The teardown's demand for an empty log is lifted, as errors are wanted here; the test reads
  // the log itself after each opening.
  expectErrors = true;
  const struct {
    const char* name;
    const char* broken;
  } cases[] = {
      {"BrokenParse", "Item {"},
      {"BrokenType", "Item { NoSuchPart {} }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int opening = 0; opening < 3; ++opening) {
      EXPECT_FALSE(Make(c.name, c.broken));
      // Kept in a variable because reading empties the log, and both the count and the text are
      // checked.
      const std::vector<std::string> errors = Errors();
      ASSERT_EQ(errors.size(), 1U) << "opening " << opening;
      EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
    }
    // The same name now gets a sound text, so a failure remembered from the earlier openings would
    // show here.
    const Node mended = Make(c.name, "Item { Item { objectName: \"inside\" } }");
    ASSERT_TRUE(mended);
    EXPECT_TRUE(mended.TryFind("inside"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace scene_test
