#include "engine/platform/probe.h"

#include <map>

#include "engine/scene/scene_fixture.h"
#include "engine/scene/widgets.h"

namespace scene_test {
namespace {

using engine::Node;
namespace probe = engine::probe;

const probe::ShownControl* Control(const std::vector<probe::ShownControl>& controls, const std::string& path) {
  for (const probe::ShownControl& control : controls) {
    if (control.path == path) return &control;
  }
  return nullptr;
}

TEST_F(SceneTest, TheProbeSeesTheControlsAPlayerSeesAndWhatCoversThem) {
  const Node page = Make("ProbePage", R"(
Item {
  width: 750; height: 1500
  Item { objectName: "panel"
    TapArea { objectName: "closeBtn"; x: 600; y: 100; width: 100; height: 80 }
    TapArea { objectName: "payBtn"; x: 100; y: 300; width: 200; height: 100; interactable: false }
    TapArea { objectName: "hiddenBtn"; visible: false; width: 100; height: 100 }
    TapArea { objectName: "clearBtn"; opacity: 0; width: 100; height: 100 }
    Item { objectName: "frozen"; TapArea { objectName: "frozenBtn"; x: 400; y: 300; width: 100; height: 100 } }
    TapArea { objectName: "underBtn"; x: 100; y: 600; width: 200; height: 200 }
    Picture { x: 150; y: 650; width: 100; height: 100; key: "Icon/coin" }
    Item { clip: true; x: 0; y: 1000; width: 100; height: 100; TapArea { objectName: "cutBtn"; y: 200; width: 50; height: 50 } }
  }
})");
  const Node inner =
      Make("InnerPage", R"(Item { TapArea { objectName: "okBtn"; x: 10; y: 1200; width: 100; height: 100 } })", page);
  ASSERT_TRUE(inner);
  page.Find("frozen").SetTouchable(false);
  const std::vector<probe::ShownControl> controls = probe::ShownControls();
  std::vector<std::string> paths;
  for (const probe::ShownControl& control : controls) paths.push_back(control.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"ProbePage/closeBtn", "ProbePage/payBtn", "ProbePage/frozenBtn",
                                             "ProbePage/underBtn", "ProbePage/InnerPage/okBtn"}));
  const probe::ShownControl* close = Control(controls, "ProbePage/closeBtn");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->name, "closeBtn");
  EXPECT_EQ(close->rect.min, (engine::Vec2{600, 100}));
  EXPECT_EQ(close->rect.max, (engine::Vec2{700, 180}));
  EXPECT_TRUE(close->interactable);
  EXPECT_FALSE(close->covered);
  EXPECT_FALSE(Control(controls, "ProbePage/payBtn")->interactable);
  EXPECT_FALSE(Control(controls, "ProbePage/frozenBtn")->interactable);
  EXPECT_TRUE(Control(controls, "ProbePage/underBtn")->covered);  // The picture lies on its centre.
  EXPECT_EQ(probe::TopLeftCenter(page.Find("closeBtn")), (engine::Vec2{650, 140}));
  // Only the coin is drawn: the clipped picture lies outside its clip.
  const std::vector<probe::ShownPicture> pictures = probe::ShownPictures();
  ASSERT_EQ(pictures.size(), size_t{1});
  EXPECT_EQ(pictures[0].key, "Icon/coin");
  EXPECT_EQ(pictures[0].rect.min, (engine::Vec2{150, 650}));
}

// Finding one tap target must name what the list of every shown control names, by name, path or end of path, and the
// nth of several alike; and a look at the whole screen at once must hold what each separate look holds.
TEST_F(SceneTest, FindingOneControlAndReadingTheWholeScreenAgreeWithTheSeparateLooks) {
  const Node page = Make("FindPage", R"(
Item {
  width: 750; height: 1500
  Item { objectName: "row"
    TapArea { objectName: "buyBtn"; x: 0; y: 100; width: 100; height: 100 }
    TapArea { objectName: "buyBtn"; x: 200; y: 100; width: 100; height: 100; interactable: false }
    TapArea { objectName: "buyBtn"; x: 400; y: 100; width: 100; height: 100 }
  }
  TapArea { objectName: "underBtn"; x: 100; y: 600; width: 200; height: 200 }
  Picture { x: 150; y: 650; width: 100; height: 100; key: "Icon/coin" }
  Label { y: 900; text: "价格" }
  TouchBlocker { anchors.fill: parent; visible: false }
})");
  ASSERT_TRUE(page);
  const std::vector<probe::ShownControl> all = probe::ShownControls();
  std::map<std::string, int> index;
  for (const probe::ShownControl& control : all) {
    for (const std::string& target : {control.name, control.path, "FindPage/" + control.name}) {
      const int nth = target == control.path ? index[control.path] : index[control.name];
      const std::optional<probe::ShownControl> found = probe::FindControl(target, nth);
      ASSERT_TRUE(found) << target << "#" << nth;
      EXPECT_EQ(found->path, control.path);
      EXPECT_EQ(found->rect.min, control.rect.min) << target << "#" << nth;
      EXPECT_EQ(found->interactable, control.interactable) << target;
      EXPECT_EQ(found->covered, control.covered) << target;
    }
    ++index[control.name];
    if (control.path != control.name) ++index[control.path];
  }
  EXPECT_TRUE(probe::FindControl("underBtn", 0)->covered);
  EXPECT_FALSE(probe::FindControl("buyBtn", 1)->interactable);
  EXPECT_FALSE(probe::FindControl("buyBtn", 3));
  EXPECT_FALSE(probe::FindControl("row/missingBtn", 0));
  const probe::Shown shown = probe::ShownScreen();
  EXPECT_EQ(shown.controls.size(), all.size());
  EXPECT_EQ(shown.texts, probe::ShownTexts());
  ASSERT_EQ(shown.pictures.size(), probe::ShownPictures().size());
  EXPECT_EQ(shown.blocked, probe::InputBlocked());
}

// What shows of a control less than a unit each way is not read, and the lookup of a tap target passes it over too, so
// that both name the same button: a column's entry scrolled to touch its cut by a rounding error, and a close button
// still grown from nothing, are neither shown nor tappable; a serve button that swells, half behind its bar's edge,
// is both.
TEST_F(SceneTest, AControlIsReadAndFoundOnlyWhereAFingerCouldFindIt) {
  const Node page = Make("SliverPage", R"(
Item {
  width: 750; height: 1500
  Item { objectName: "column"; clip: true; y: 160; width: 128; height: 118
    TapArea { objectName: "rewardBtn"; y: -123.99998; width: 108; height: 124 }
    TapArea { objectName: "fishBtn"; y: 0.00002; width: 124; height: 118 }
  }
  Item { objectName: "bar"; clip: true; x: 120; y: 300; width: 600; height: 232
    TapArea { objectName: "serveButton"; x: -91.99999; y: 26; width: 92; height: 64 }
    TapArea { objectName: "serveButton"; x: -46; y: 126; width: 92; height: 64; scale: 1.15 }
  }
  Item { objectName: "rules"
    TapArea { objectName: "closeBtn"; x: 637; y: 233; width: 96; height: 96; scale: 0.000001 }
  }
})");
  ASSERT_TRUE(page);
  std::vector<std::string> names;
  for (const probe::ShownControl& control : probe::ShownControls()) names.push_back(control.name);
  EXPECT_EQ(names, (std::vector<std::string>{"fishBtn", "serveButton"}));
  EXPECT_FALSE(probe::FindControl("rewardBtn", 0)) << "the tap would land on the fishing entry below";
  // The serve button that shows is the first of its name in both, cut by the bar's edge and swelled.
  const std::optional<probe::ShownControl> serve = probe::FindControl("SliverPage/serveButton", 0);
  ASSERT_TRUE(serve);
  EXPECT_FLOAT_EQ(serve->rect.min.x, 120);
  EXPECT_NEAR(serve->rect.max.x, 120 + 46 * 1.15f, 0.01f);
  EXPECT_FALSE(serve->covered);
  EXPECT_FALSE(probe::FindControl("serveButton", 1));
  // The rules page's close grows in after the page: a finger finds it once it shows, not before.
  EXPECT_FALSE(probe::FindControl("closeBtn", 0));
  page.Find("closeBtn").SetScale(0.3f);
  const std::optional<probe::ShownControl> close = probe::FindControl("closeBtn", 0);
  ASSERT_TRUE(close);
  EXPECT_FALSE(close->covered);
  EXPECT_NEAR(close->rect.max.x - close->rect.min.x, 96 * 0.3f, 0.01f);
  EXPECT_EQ(probe::ShownControls().size(), size_t{3});
}

TEST_F(SceneTest, TheProbeReadsShownTextsWithoutTagsAndTellsAFullScreenBlock) {
  const Node page = Make("TextPage", R"(
Item {
  width: 750; height: 1500
  Label { text: "<color=#ff0000>买</color><sprite=0>100" }
  Label { text: "hidden"; visible: false }
  Label { text: "" }
  Label { objectName: "last"; y: 100; text: "第二\\n行" }
  TouchBlocker { objectName: "mask"; visible: false; anchors.fill: parent }
})");
  EXPECT_EQ(probe::ShownTexts(), (std::vector<std::string>{"买100", "第二\n行"}));
  EXPECT_FALSE(probe::InputBlocked());
  page.Find("mask").SetActive(true);
  EXPECT_TRUE(probe::InputBlocked());
  page.Find("mask").SetSize({750, 1000});
  EXPECT_FALSE(probe::InputBlocked());
}

// A window's backdrop covers the screen, but the window's buttons above it still take taps: that blocks nothing. A
// button under the backdrop, or one switched off, does not count.
TEST_F(SceneTest, InputIsBlockedOnlyWhileNoShownControlTakesATap) {
  const Node page = Make("BackdropPage", R"(
Item {
  width: 750; height: 1500
  TapArea { objectName: "underBtn"; x: 100; y: 100; width: 100; height: 100 }
  TouchBlocker { objectName: "backdrop"; anchors.fill: parent }
  TapArea { objectName: "closeBtn"; x: 300; y: 300; width: 100; height: 100 }
})");
  EXPECT_FALSE(probe::InputBlocked()) << "the window's close button takes a tap";
  engine::Button(page.Find("closeBtn")).SetInteractable(false);
  EXPECT_TRUE(probe::InputBlocked()) << "switched off, it takes none";
  page.Find("closeBtn").SetActive(false);
  EXPECT_TRUE(probe::InputBlocked()) << "the button under the backdrop is out of reach";
  page.Find("backdrop").SetActive(false);
  EXPECT_FALSE(probe::InputBlocked());
}

TEST_F(SceneTest, ALiftedControlIsCountedAtItsPlaceAndSeenAboveTheMask) {
  const Node page = Make("LiftProbePage", R"(
Item {
  width: 750; height: 1500
  Row { objectName: "row"; x: 100; y: 600
    TapArea { objectName: "buyBtn"; width: 100; height: 100 }
    TapArea { objectName: "buyBtn"; width: 100; height: 100 }
    TapArea { objectName: "buyBtn"; width: 100; height: 100 }
  }
  TapArea { objectName: "afterBtn"; x: 100; y: 900; width: 100; height: 100 }
  Item { objectName: "guide"; anchors.fill: parent; TouchBlocker { anchors.fill: parent } }
})");
  const std::vector<Node> buys = page.FindAll("buyBtn");
  ASSERT_EQ(buys.size(), size_t{3});
  buys[1].LiftInto(page.Find("guide"));
  const std::vector<probe::ShownControl> controls = probe::ShownControls();
  std::vector<std::string> names;
  std::vector<bool> covered;
  for (const probe::ShownControl& control : controls) {
    names.push_back(control.name);
    covered.push_back(control.covered);
  }
  // The second button keeps its place in the list, and the mask over the rest covers all but it.
  EXPECT_EQ(names, (std::vector<std::string>{"buyBtn", "buyBtn", "buyBtn", "afterBtn"}));
  EXPECT_EQ(covered, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(controls[1].rect.min, (engine::Vec2{200, 600}));
}

}  // namespace
}  // namespace scene_test
