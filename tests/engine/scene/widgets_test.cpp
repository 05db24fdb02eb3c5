/*
 * Checks the typed widgets, such as labels, buttons, toggles and lists, which are handles made
 * from a found Node and act on the same item in the layout. Most tests set something through the
 * widget and read it back through its getters or the item's properties. The outline tests instead
 * run a frame, save a screenshot and count pixels, as only the drawn picture shows whether the
 * outline is right.
 */
#include "engine/scene/widgets.h"

#include <QImage>
#include <filesystem>

#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;

TEST_F(SceneTest, LabelsTurnTagsIntoRichTextAndShowOutsideTextAsItStands) {
  const Node page = Make("LabelPage", R"(Item { Label { objectName: "price"; text: "<color=#ff0000>9</color>" } })");
  const engine::Label price = page.Find("price");
  EXPECT_EQ(price.GetString("richText"), R"(<span style="color:#ff0000">9</span>)");
  price.SetText("<sprite=0>x<size=50>y</size>");
  EXPECT_EQ(
      price.GetString("richText"),
      R"(<img src="image://picture/Icon/gem?w=35&amp;h=35" width="35" height="35" align="middle">x<span style="font-size:50px">y</span>)");
  // Text set this way opens no tags: every mark is escaped and shows as typed.
  price.SetPlainText("<b>&</b>");
  EXPECT_EQ(price.GetString("richText"), "&lt;b&gt;&amp;&lt;/b&gt;");
  price.SetColor(engine::Color::Hex(0x2c7ac3));
  EXPECT_EQ(price.GetString("color"), "#2c7ac3");
}

TEST_F(SceneTest, ALabelWithoutTagsIsDrawnAsPlainTextOfTheSameSize) {
  const Node page = Make("PlainLabelPage", R"(
Column {
  Label { objectName: "plain"; text: "贝壳湾  第12天"; fontSize: 30; outline: "#ffffff" }
  Label { objectName: "rich"; text: "<color=#6b4223>贝壳湾  第12天</color>"; fontSize: 30; outline: "#ffffff" }
})");
  const engine::Label plain = page.Find("plain"), rich = page.Find("rich");
  EXPECT_TRUE(plain.GetFlag("plain"));
  EXPECT_FALSE(rich.GetFlag("plain"));
  // The double space is part of the test: rich text must keep both blanks for the two widths to
  // agree.
  EXPECT_EQ(plain.Size().x, rich.Size().x);
  EXPECT_EQ(plain.Size().y, rich.Size().y);
  // A balanced label measures its line as it is drawn, blanks and all.
  const engine::Label wide = Make("BalancedLabelPage", R"(
Label { balanced: true; wrapMode: Text.WordWrap; width: 2000; text: "贝壳湾      第12天"; fontSize: 30 })");
  // The width of 2000 leaves the line no need to wrap, so the measured line must equal the natural
  // width, six blanks included.
  EXPECT_EQ(wide.GetNumber("lineWidth"), wide.GetNumber("implicitWidth"));
  // A line break, a sprite and a tab each send the label back to rich text.
  for (const char* text : {"第一行\n第二行", "x<sprite=0>", "a\tb"}) {
    plain.SetText(text);
    EXPECT_FALSE(plain.GetFlag("plain")) << text;
  }
}

TEST_F(SceneTest, AButtonClickedFromCodeRunsItsListenersEvenHiddenOrSwitchedOff) {
  const Node page =
      Make("ButtonPage", R"(Item { TapArea { objectName: "closeBtn"; visible: false; interactable: false } })");
  const engine::Button close = page.Find("closeBtn");
  int clicks = 0;
  // The listeners add 1 and 10, so a sum of 11 proves that a second one joins the first and does
  // not replace it.
  close.OnClick([&] { ++clicks; });
  close.OnClick([&] { clicks += 10; });
  close.Click();
  EXPECT_EQ(clicks, 11);
  // This one replaces the others: 11 + 100 = 111, where listeners left in place would have made it
  // 122.
  close.SetOnClick([&] { clicks += 100; });
  close.Click();
  EXPECT_EQ(clicks, 111);
  close.RemoveListeners();
  close.Click();
  EXPECT_EQ(clicks, 111);
  // Clicking from code ran the listeners but did not switch the button on.
  EXPECT_FALSE(close.Interactable());
}

TEST_F(SceneTest, TogglesOfAGroupExcludeEachOtherAndTellTheOneGoingOffFirst) {
  const Node page = Make("TabPage", R"(
Row {
  id: tabs
  TapArea { objectName: "day"; checkable: true; checked: true; group: tabs }
  TapArea { objectName: "week"; checkable: true; group: tabs }
  TapArea { objectName: "alone"; checkable: true }
})");
  const engine::Toggle day = page.Find("day"), week = page.Find("week"), alone = page.Find("alone");
  std::vector<std::string> told;
  day.OnChange([&](bool on) { told.push_back(on ? "day on" : "day off"); });
  week.OnChange([&](bool on) { told.push_back(on ? "week on" : "week off"); });
  // The group turns day off and tells it before week hears that it is on, so a listener never sees
  // two tabs on at once.
  week.SetOn(true);
  EXPECT_EQ(told, (std::vector<std::string>{"day off", "week on"}));
  EXPECT_FALSE(day.IsOn());
  EXPECT_FALSE(alone.IsOn());
  // The group still turns week off, but nobody is told, so the list stays at two entries.
  day.SetOnSilently(true);
  EXPECT_FALSE(week.IsOn());
  EXPECT_EQ(told.size(), 2u);
  // Tells the listeners the present state without changing it.
  day.Notify();
  EXPECT_EQ(told.back(), "day on");
}

TEST_F(SceneTest, SlidersClampAndImagesKeepTheirTint) {
  const Node page =
      Make("BarPage", R"(Item { ProgressBar { objectName: "bar" } Picture { objectName: "icon"; key: "Icon/coin" } })");
  const engine::Slider bar = page.Find("bar");
  // Values are held between 0 and 1, at both ends.
  bar.SetValue(1.5f);
  EXPECT_EQ(bar.Value(), 1);
  bar.SetValue(-1);
  EXPECT_EQ(bar.Value(), 0);
  const engine::Image icon = page.Find("icon");
  icon.SetTint({1, 1, 1, 0.3f});
  EXPECT_NEAR(icon.Tint().a, 0.3f, 0.01f);
  icon.SetFill(0.25f);
  EXPECT_EQ(icon.Fill(), 0.25f);
  EXPECT_EQ(icon.GetSprite(), "Icon/coin");
}

TEST_F(SceneTest, TemplatesFillAListAndItsNormalisedPositionRunsFromTheTop) {
  const Node page = Make("ListPage", R"(
Item {
  width: 750; height: 1500
  ScrollList {
    objectName: "list"; width: 300; height: 400; spacing: 0
    Template { objectName: "rowTemplate"; Item { objectName: "row"; width: 300; height: 100 } }
  }
})");
  const engine::ScrollView list = page.Find("list");
  const engine::Template rows = page.Find("rowTemplate");
  // The list is given ten copies of the row, each 100 high.
  std::vector<Node> shown = rows.Fill(list, 10);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(list.Content().ChildCount(), 10);
  list.ForceLayout();
  // Ten rows make 1000, and the view shows 400 of it, which leaves 600 to scroll.
  EXPECT_EQ(list.Range(), (engine::Vec2{0, 600}));
  EXPECT_EQ(list.NormalizedPosition(), (engine::Vec2{0, 1}));
  // Normalised y is 1 at the top and 0 at the bottom, the opposite way to contentY.
  list.SetNormalizedPosition({0, 0});
  EXPECT_EQ(list.GetNumber("contentY"), 600);
  // The fifth row's centre is at 450; less half the view, 200, the list must scroll to 250 of its
  // 600.
  EXPECT_NEAR(list.PositionCentering(shown[4]).y, 1 - 250.f / 600, 1e-4);
  list.ScrollToStart();
  EXPECT_EQ(list.GetNumber("contentY"), 0);
  shown = rows.Fill(list, 3);
  // Filling with fewer rows keeps the ten already made and hides the seven left over, so callers
  // must count active rows and not children.
  EXPECT_EQ(list.Content().ChildCount(), 10);
  int active = 0;
  for (const Node& row : list.Content().Children()) active += row.Active();
  EXPECT_EQ(active, 3);
}

/// How many pixels of `shot` within `area` are dark.
int DarkPixels(const QImage& shot, QRect area) {
  int dark = 0;
  // QRect's bottom() and right() are the last pixels inside it, so both loops include them.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Black outlines and the brown #6b4223, whose grey is 75, count as dark; the white letters
      // and the backgrounds used here do not.
      if (qGray(shot.pixel(x, y)) < 80) ++dark;
    }
  }
  return dark;
}

TEST_F(SceneTest, AnOutlineShowsInTheFirstShotFollowsItsTextAndRunsPastANarrowLabel) {
  const Node page = Make("OutlinePage", R"(
Rectangle {
  width: 750; height: 1500; color: "white"
  Label {
    objectName: "label"; x: 350; y: 700; width: 50; height: 60; horizontalAlignment: Text.AlignHCenter
    text: "WWWWWW"; fontSize: 40; color: "white"; outline: "black"; outlineWidth: 3
  }
})");
  const engine::Label label(page.Find("label"));
  const std::string file = (std::filesystem::temp_directory_path() / "shellbay-outline-shot.png").string();
  const auto shot = [&] {
    // A single frame must be enough for a change of text to reach the picture.
    Frames(1);
    EXPECT_TRUE(host->SaveScreenshot(file));
    return QImage(QString::fromStdString(file));
  };
  // The six letters are far wider than the label: the outline runs past both of its sides, as the text does.
  QImage image = shot();
  // The label spans x 350 to 400; this area covers it, and the next two lie wholly to its left and
  // right.
  EXPECT_GT(DarkPixels(image, QRect(340, 700, 60, 60)), 50);
  EXPECT_GT(DarkPixels(image, QRect(200, 700, 140, 60)), 50);
  EXPECT_GT(DarkPixels(image, QRect(410, 700, 140, 60)), 50);
  // One narrow letter: the outline shrinks with its text, and an empty label draws none.
  label.SetText("I");
  image = shot();
  EXPECT_GT(DarkPixels(image, QRect(350, 700, 50, 60)), 20);
  // The area to the left was dark with six letters, so anything still there would be left over
  // from the old outline.
  EXPECT_EQ(DarkPixels(image, QRect(200, 690, 140, 80)), 0);
  label.SetText("");
  image = shot();
  EXPECT_EQ(DarkPixels(image, QRect(0, 600, 750, 300)), 0);
  std::filesystem::remove(file);
}

TEST_F(SceneTest, AnOutlineDrawnAsOnePictureLooksAsItsEightCopies) {
  // A plain label of one line has its outline drawn in one picture; one that may elide draws eight copies of its text.
  // The same letters in the same place must come out alike, centred, at the top or at the bottom of their label.
  const Node page = Make("OutlineLookPage", R"(
Rectangle {
  width: 750; height: 1500; color: "#f5a94a"
  Label {
    objectName: "once"; x: 100.4; y: 300; width: 300; height: 90; horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter; text: "领取奖励 x25"; fontSize: 40; bold: true; color: "white"
    outline: "#6b4223"; outlineWidth: 4
  }
  Label {
    objectName: "copies"; x: 100.4; y: 600; width: 300; height: 90; horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter; text: "领取奖励 x25"; fontSize: 40; bold: true; color: "white"
    outline: "#6b4223"; outlineWidth: 4; elide: Text.ElideRight
  }
})");
  const engine::Label once(page.Find("once")), copies(page.Find("copies"));
  // Confirms that the two labels really are drawn in different ways; otherwise the comparison
  // below would prove nothing.
  EXPECT_TRUE(once.GetFlag("outlineDrawnOnce"));
  EXPECT_FALSE(copies.GetFlag("outlineDrawnOnce"));
  const std::string file = (std::filesystem::temp_directory_path() / "shellbay-outline-look.png").string();
  for (const char* alignment : {"", "top", "bottom"}) {
    // Where a round names no alignment, the centring from the layout stands. The numbers are Qt's
    // AlignTop and AlignBottom.
    if (*alignment) {
      const int vertical = std::string(alignment) == "top" ? 0x20 : 0x40;
      once.SetNumber("verticalAlignment", vertical);
      copies.SetNumber("verticalAlignment", vertical);
    }
    Frames(1);
    ASSERT_TRUE(host->SaveScreenshot(file));
    const QImage shot(QString::fromStdString(file));
    // Against the copies as they stand, and moved by a pixel: the picture must be far nearer the first.
    const auto differing = [&](int dx, int dy) {
      // The windows start 20 left of and above each label, and the labels are 300 apart, so equal
      // offsets meet equal letters. The fraction in x, 100.4, is the same for both.
      int count = 0;
      for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 340; ++x) {
          // Small differences in smoothing pass: only a grey step above 64 counts, while outline
          // and background are about 105 apart.
          count += std::abs(qGray(shot.pixel(80 + x, 280 + y)) - qGray(shot.pixel(80 + x + dx, 580 + y + dy))) > 64;
        }
      }
      return count;
    };
    // Two empty areas would also look alike, so the outline must first be seen to be there.
    EXPECT_GT(DarkPixels(shot, QRect(80, 280, 340, 130)), 1000) << alignment;
    // If 100 pixels differ in place, a shift by one pixel must make more than 400 differ; that
    // catches an outline drawn one pixel off.
    const int alike = differing(0, 0);
    EXPECT_LT(alike * 4, differing(1, 0)) << alignment;
    EXPECT_LT(alike * 4, differing(0, 1)) << alignment;
    EXPECT_LT(alike * 4, differing(-1, -1)) << alignment;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace scene_test
