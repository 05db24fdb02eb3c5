/*
 * Feeds pointer, wheel, key and touch events in and checks what polling and control callbacks
 * report after each frame. Events go in through the probe, or for several fingers straight to the
 * Qt window, and the results are read once Frames has run. Probe points count y down from the top,
 * while Pointer, ControlAt, WorldRect and the drag callbacks use the world's y, so on these 1500
 * tall pages a probe y of 200 reads as 1300.
 */
#include "engine/scene/input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWindow>

#include "engine/platform/probe.h"
#include "engine/scene/widgets.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;
namespace probe = engine::probe;

class Input : public SceneTest {
 protected:
  // Takes a probe point, y down. The frame after each half lets press and release both be handled,
  // so click callbacks have run when this returns.
  void Tap(engine::Vec2 at) {
    probe::PointerDown(at);
    Frames(1);
    probe::PointerUp(at);
    Frames(1);
  }
};

TEST_F(Input, APressAndItsReleaseAreSeenInFramesOfTheirOwn) {
  // Both events arrive before any frame runs. The press takes the first frame and the release
  // waits for the second, so polling code can't miss a quick tap.
  probe::PointerDown({100, 200});
  probe::PointerUp({100, 200});
  Frames(1);
  EXPECT_TRUE(engine::Pointer().down);
  EXPECT_TRUE(engine::Pointer().held);
  EXPECT_FALSE(engine::Pointer().up);
  EXPECT_EQ(engine::Pointer().position, (engine::Vec2{100, 1300}));  // The world's y points up.
  ASSERT_EQ(engine::Touches().size(), 1u);
  EXPECT_EQ(engine::Touches()[0].phase, engine::Touch::Phase::kBegan);
  Frames(1);
  EXPECT_FALSE(engine::Pointer().down);
  EXPECT_FALSE(engine::Pointer().held);
  EXPECT_TRUE(engine::Pointer().up);
  // An ended touch stays listed for the frame of its release and is gone in the next.
  EXPECT_EQ(engine::Touches()[0].phase, engine::Touch::Phase::kEnded);
  Frames(1);
  EXPECT_FALSE(engine::Pointer().up);
  EXPECT_TRUE(engine::Touches().empty());
}

TEST_F(Input, TapsReachTheTopmostControlAndBlockersSwallowThem) {
  const Node page = Make("TapPage", R"(
Item {
  width: 750; height: 1500
  TapArea { objectName: "under"; x: 0; y: 0; width: 300; height: 300 }
  TapArea { objectName: "over"; x: 100; y: 100; width: 100; height: 100; Picture { anchors.fill: parent; key: "Icon/coin" } }
  TapArea { objectName: "off"; x: 400; y: 0; width: 100; height: 100; interactable: false }
  TouchBlocker { objectName: "mask"; x: 0; y: 600; width: 750; height: 300
    TapArea { objectName: "onMask"; width: 100; height: 100 } }
  TapArea { objectName: "masked"; x: 300; y: 700; width: 100; height: 100; z: -1 }
})");
  std::vector<std::string> clicks;
  for (const char* name : {"under", "over", "off", "onMask", "masked"}) {
    engine::Button button = page.Find(name);
    // The name is captured by value because the loop variable is gone by the time a tap calls
    // this.
    button.OnClick([&clicks, name] { clicks.emplace_back(name); });
  }
  int presses = 0, releases = 0;
  engine::Button(page.Find("over")).OnPress([&] { ++presses; });
  engine::Button(page.Find("over")).OnRelease([&] { ++releases; });
  Tap({150, 150});  // On the picture inside "over".
  Tap({50, 50});
  // Lands on "off", which isn't interactable and so gives no click.
  Tap({450, 50});
  // Inside "masked", but its z of -1 puts it beneath the mask, which takes the tap.
  Tap({350, 750});
  // A blocker stops what lies under it, not its own children: "onMask" covers y 600 to 700 here.
  Tap({50, 650});
  EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under", "onMask"}));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  // ControlAt takes world points: y 1350 is 150 from the top, inside "over", while 750 is the
  // middle either way up.
  EXPECT_EQ(engine::ControlAt({350, 750}).Name(), "mask");
  EXPECT_EQ(engine::ControlAt({150, 1350}).Name(), "over");
  EXPECT_FALSE(engine::ControlAt({700, 100}));
}

TEST_F(Input, AReleaseAwayFromThePressedControlIsNoClickButStillItsRelease) {
  const Node page =
      Make("AwayPage", R"(Item { width: 750; height: 1500; TapArea { objectName: "btn"; width: 100; height: 100 } })");
  const engine::Button button = page.Find("btn");
  int clicks = 0, releases = 0;
  button.OnClick([&] { ++clicks; });
  button.OnRelease([&] { ++releases; });
  probe::PointerDown({50, 50});
  Frames(1);
  EXPECT_TRUE(button.GetFlag("pressed"));
  // The pointer leaves the 100 by 100 button before it lets go.
  probe::PointerMove({400, 400});
  probe::PointerUp({400, 400});
  Frames(2);
  EXPECT_EQ(clicks, 0);
  // Press and release callbacks stay paired even without a click, so code that starts something on
  // press can end it on release.
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(button.GetFlag("pressed"));
}

TEST_F(Input, ATapSwitchesAToggleButNeverTheChosenOneOfAGroupOff) {
  const Node page = Make("ToggleTapPage", R"(
Row {
  id: tabs
  TapArea { objectName: "a"; width: 100; height: 100; checkable: true; checked: true; group: tabs }
  TapArea { objectName: "b"; width: 100; height: 100; checkable: true; group: tabs }
  TapArea { objectName: "c"; width: 100; height: 100; checkable: true }
})");
  const engine::Toggle a = page.Find("a"), b = page.Find("b"), c = page.Find("c");
  // "a" is already on, and its group keeps it on when it is tapped again.
  Tap({50, 50});
  EXPECT_TRUE(a.IsOn());
  // Choosing "b" turns "a" off through the group they share.
  Tap({150, 50});
  EXPECT_TRUE(b.IsOn());
  EXPECT_FALSE(a.IsOn());
  // "c" has no group, so two taps switch it on and off again.
  Tap({250, 50});
  Tap({250, 50});
  EXPECT_FALSE(c.IsOn());
}

TEST_F(Input, DraggingAListScrollsItInsteadOfTappingAndTheWheelScrollsItToo) {
  const Node page = Make("DragPage", R"(
Item {
  width: 750; height: 1500
  ScrollList { objectName: "list"; width: 300; height: 400
    TapArea { objectName: "row"; width: 300; height: 1000 } }
})");
  const engine::ScrollView list = page.Find("list");
  int clicks = 0;
  engine::Button(page.Find("row")).OnClick([&] { ++clicks; });
  list.ForceLayout();
  probe::PointerDown({150, 300});
  Frames(1);
  // Twenty moves of 10 take the pointer from 300 to 100. Of those 200 units the first 20 go to
  // recognising the drag, which leaves contentY at 180.
  for (int y = 290; y >= 100; y -= 10) {
    probe::PointerMove({150, static_cast<float>(y)});
    Frames(1);
  }
  // The first steps only told a drag from a tap.
  EXPECT_NEAR(list.GetNumber("contentY"), 180, 0.01);
  // The release is still over the row, but the list has taken the gesture, so no click follows.
  probe::PointerUp({150, 100});
  Frames(1);
  EXPECT_EQ(clicks, 0);
  Frames(120);  // It glides on and stops.
  const double glided = list.GetNumber("contentY");
  EXPECT_GT(glided, 190);
  // Ten more frames must leave the offset exactly equal, which tells a stopped glide from a slow
  // one.
  Frames(10);
  EXPECT_EQ(list.GetNumber("contentY"), glided);
  list.ScrollToStart();
  // Two steps scroll 180, so one step is 90 units, and a negative step moves towards the end.
  probe::Wheel({150, 200}, -2);
  Frames(1);
  EXPECT_EQ(list.GetNumber("contentY"), 180);
  EXPECT_EQ(engine::Wheel(), 0);  // The list took it.
  // This point is right of the 300 wide list, so the step is left for the game to poll.
  probe::Wheel({600, 200}, 1.5f);
  Frames(1);
  EXPECT_EQ(engine::Wheel(), 1.5f);
}

TEST_F(Input, APressThatMovesDragsAButtonAndItsClickComesBeforeTheDragsEnd) {
  // The button sits in a list: dragging the button holds the list still.
  const Node page = Make("ButtonDragPage", R"(
Item {
  width: 750; height: 1500
  ScrollList { objectName: "list"; width: 300; height: 400
    TapArea { objectName: "piece"; width: 300; height: 1000 } }
})");
  const engine::Button piece = page.Find("piece");
  page.Find("list").ForceLayout();
  std::vector<std::string> seen;
  engine::Vec2 begun, ended, travelled;
  piece.OnClick([&] { seen.emplace_back("click"); });
  piece.OnDragBegin([&](engine::Vec2 at) {
    seen.emplace_back("begin");
    begun = at;
  });
  piece.OnDrag([&](engine::Vec2, engine::Vec2 delta) {
    seen.emplace_back("drag");
    travelled += delta;
  });
  piece.OnDragEnd([&](engine::Vec2 at) {
    seen.emplace_back("end");
    ended = at;
  });

  // Moving a little is still a tap.
  probe::PointerDown({100, 200});
  Frames(1);
  // About 8.5 units from the press, still short of a drag.
  probe::PointerMove({106, 206});
  Frames(1);
  probe::PointerUp({106, 206});
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"click"}));

  seen.clear();
  probe::PointerDown({100, 200});
  Frames(1);
  probe::PointerMove({105, 205});
  Frames(1);
  EXPECT_TRUE(seen.empty());
  // Now 20 units off on each axis, which begins the drag and reports its first step in the same
  // frame.
  probe::PointerMove({120, 180});
  Frames(1);
  // The pressed look ends once the drag begins, though a click can still follow.
  EXPECT_FALSE(piece.GetFlag("pressed"));
  probe::PointerMove({140, 120});
  Frames(1);
  // The release has moved too, so it adds the third drag step. It is still over the button, so the
  // click comes next, and the drag's end comes last.
  probe::PointerUp({150, 100});
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "drag", "drag", "click", "end"}));
  EXPECT_EQ(begun, (engine::Vec2{100, 1300}));  // Where it was pressed, in the world.
  EXPECT_EQ(ended, (engine::Vec2{150, 1400}));
  // The deltas add up from the press point, including the small move before the drag was
  // recognised: 50 across and 100 up. A piece moved by them stays under the finger.
  EXPECT_EQ(travelled, ended - begun);
  // The pointer went up 100 units over the list, enough to scroll it had the button not taken the
  // drag.
  EXPECT_EQ(page.Find("list").GetNumber("contentY"), 0);
}

TEST_F(Input, AListTellsWhenItsDragBeginsAndEndsButNotOnATap) {
  const Node page = Make("ListDragPage", R"(
Item {
  width: 750; height: 1500
  ScrollList { objectName: "list"; width: 300; height: 400
    TapArea { objectName: "row"; width: 300; height: 1000 } }
})");
  const engine::ScrollView list = page.Find("list");
  list.ForceLayout();
  std::vector<std::string> seen;
  list.OnDragBegin([&] { seen.emplace_back("begin"); });
  list.OnDragEnd([&] { seen.emplace_back("end"); });
  engine::Button(page.Find("row")).OnClick([&] { seen.emplace_back("click"); });
  Tap({150, 300});
  EXPECT_EQ(seen, (std::vector<std::string>{"click"}));
  seen.clear();
  probe::PointerDown({150, 300});
  Frames(1);
  // Ten moves cover 100 units, well past the distance at which the list takes over from the row.
  for (int y = 290; y >= 200; y -= 10) {
    probe::PointerMove({150, static_cast<float>(y)});
    Frames(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"begin"}));
  // The end is told at the release, not when the glide stops, and the row gets no click.
  probe::PointerUp({150, 200});
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "end"}));
  Frames(5);  // Gliding on is no new drag.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Input, TypedTextReachesTheInputBoxAndKeysOutsideItArePolled) {
  const Node page =
      Make("TypePage", R"(Item { width: 750; height: 1500; InputBox { objectName: "name"; width: 400; height: 80 } })");
  const engine::InputField name = page.Find("name");
  probe::TypeText("a");
  Frames(1);
  // With no field focused, typing counts as a key press for one frame, and KeyDown ignores letter
  // case.
  EXPECT_TRUE(engine::KeyDown('A'));
  EXPECT_TRUE(engine::KeyDown('a'));
  Frames(1);
  EXPECT_FALSE(engine::KeyDown('A'));
  EXPECT_EQ(name.Text(), "");
  // The middle of the 400 by 80 box, which gives it the keyboard.
  Tap({200, 40});
  // Characters outside ASCII must arrive as text, unchanged and in order.
  probe::TypeText("Hi 贝壳湾 7");
  Frames(1);
  EXPECT_EQ(name.Text(), "Hi 贝壳湾 7");
  EXPECT_FALSE(engine::KeyDown('H'));  // Typing into a field is no key press of the game's.
  Tap({600, 600});                     // A tap elsewhere takes the keyboard away.
  probe::TypeText("x");
  Frames(1);
  EXPECT_EQ(name.Text(), "Hi 贝壳湾 7");
  EXPECT_TRUE(engine::KeyDown('X'));
}

TEST_F(Input, FingersHaveThePhasesOfATouchAndTheFirstOneIsThePointer) {
  // Left alive on purpose: Qt's device registry outlives the tests, and a static would die after it.
  static QPointingDevice* const screen =
      new QPointingDevice("test screen", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                          QInputDevice::Capability::Position, 2, 0);
  // value(0) gives null when there is no window, which the assertion then catches.
  QWindow* window = QGuiApplication::topLevelWindows().value(0);
  ASSERT_TRUE(window);
  // Ids follow the order of the points, so each call must list the same fingers in the same order
  // for a finger to keep its identity.
  const auto send = [&](QEvent::Type type, std::vector<std::pair<QEventPoint::State, QPointF>> points) {
    QList<QEventPoint> list;
    int id = 0;
    for (const auto& [state, at] : points) list.push_back(QEventPoint(id++, state, at, at));
    QTouchEvent event(type, screen, Qt::NoModifier, list);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(window, &event);
  };
  send(QEvent::TouchBegin, {{QEventPoint::Pressed, {100, 100}}, {QEventPoint::Pressed, {200, 100}}});
  Frames(1);
  ASSERT_EQ(engine::Touches().size(), 2u);
  EXPECT_TRUE(engine::Pointer().down);
  // The resting finger is sent along as well, to check that it reads as stationary while the other
  // moves from 200 to 260.
  send(QEvent::TouchUpdate, {{QEventPoint::Stationary, {100, 100}}, {QEventPoint::Updated, {260, 100}}});
  Frames(1);
  EXPECT_EQ(engine::Touches()[0].phase, engine::Touch::Phase::kStationary);
  EXPECT_EQ(engine::Touches()[1].phase, engine::Touch::Phase::kMoved);
  EXPECT_EQ(engine::Touches()[1].delta, (engine::Vec2{60, 0}));
  send(QEvent::TouchEnd, {{QEventPoint::Released, {100, 100}}, {QEventPoint::Released, {260, 100}}});
  Frames(1);
  EXPECT_TRUE(engine::Pointer().up);
  EXPECT_EQ(engine::Touches()[1].phase, engine::Touch::Phase::kEnded);
}

TEST_F(Input, ALiftedControlIsDrawnAndTappedAboveTheLayerWhileItKeepsItsPlace) {
  const Node page = Make("LiftPage", R"(
Item {
  width: 750; height: 1500
  Column { objectName: "bar"; x: 100; y: 100
    Item { objectName: "first"; width: 100; height: 100 }
    TapArea { objectName: "shopBtn"; width: 100; height: 100 }
    Item { objectName: "last"; width: 100; height: 100 }
  }
  Item { objectName: "guide"; anchors.fill: parent; TouchBlocker { anchors.fill: parent } }
})");
  const engine::Button shop = page.Find("shopBtn");
  int clicks = 0;
  shop.OnClick([&] { ++clicks; });
  const engine::Rect before = shop.WorldRect();
  // The point is on the shop button, which spans y 200 to 300, but the guide's blocker lies above
  // it.
  Tap({150, 250});
  EXPECT_EQ(clicks, 0);
  // Lifting changes where the button is drawn and tapped. Its parent, sibling index and lookup
  // path still answer as if it had not moved.
  shop.LiftInto(page.Find("guide"));
  EXPECT_EQ(shop.WorldRect().min, before.min);
  EXPECT_EQ(shop.Parent().Name(), "bar");
  EXPECT_EQ(shop.SiblingIndex(), 1);
  EXPECT_EQ(page.Find("bar/shopBtn"), shop);
  EXPECT_EQ(page.Find("guide").ChildCount(), 1);  // Only the blocker: the lifted node is not the layer's.
  // Gives the column a frame to lay itself out again, which would pull "last" up if the slot had
  // closed.
  Frames(1);
  EXPECT_EQ(page.Find("last").WorldRect().max.y, before.min.y);  // Its slot in the column is kept.
  Tap({150, 250});
  EXPECT_EQ(clicks, 1);
  // Visibility follows the bar, the button's own parent, even while it is drawn in the guide.
  page.Find("bar").SetActive(false);
  EXPECT_FALSE(shop.Shown());
  page.Find("bar").SetActive(true);
  // Lowered, the button is beneath the blocker again, so the next tap adds no click.
  shop.Lower();
  Tap({150, 250});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shop.WorldRect().min, before.min);
  // Nothing that held the slot is left behind among the bar's children.
  EXPECT_EQ(page.Find("bar").ChildCount(), 3);
}

}  // namespace
}  // namespace scene_test
