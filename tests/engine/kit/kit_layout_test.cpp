// The interface kit and the confirm window build on the host without an error (no QML warning, no missing picture),
// keep to the look's least sizes (no letters under 22, no tap target under 64) and carry the names the game finds.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>
#include <vector>

#include "engine/scene/node_data.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/widgets.h"

namespace {

using engine::Node;

class KitLayout : public scene_test::SceneTest, public ::testing::WithParamInterface<const char*> {};

// Labels and tap areas are told by the properties that only they have.
bool IsLabel(const QQuickItem* item) { return item->property("richText").isValid(); }
bool IsTapArea(const QQuickItem* item) {
  return item->property("interactable").isValid() && item->property("checkable").isValid();
}

/// Every item below `item`, itself included, in layout order.
void Walk(QQuickItem* item, std::vector<QQuickItem*>& items) {
  items.push_back(item);
  for (QQuickItem* child : item->childItems()) Walk(child, items);
}

TEST_P(KitLayout, BuildsCleanAndKeepsTheLeastSizes) {
  const Node root = engine::Instantiate(GetParam(), engine::SceneRoot());
  ASSERT_TRUE(root);
  Frames(2);

  std::vector<QQuickItem*> items;
  Walk(root.Live()->item, items);
  int labels = 0;
  int taps = 0;
  for (QQuickItem* item : items) {
    if (!item->isVisible()) continue;
    const std::string where = item->objectName().toStdString() + " " + item->metaObject()->className();
    if (IsLabel(item)) {
      ++labels;
      EXPECT_GE(item->property("fontSize").toDouble(), 22)
          << where << " \"" << item->property("text").toString().toStdString() << "\"";
    }
    if (IsTapArea(item)) {
      ++taps;
      EXPECT_GE(item->width(), 64) << where;
      EXPECT_GE(item->height(), 64) << where;
    }
  }
  EXPECT_GT(labels, 0);
  EXPECT_GT(taps, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KitLayout, ::testing::Values("KitSheet", "ConfirmPage"));

using ConfirmLayout = scene_test::SceneTest;

TEST_F(ConfirmLayout, CarriesTheNamesOfItsMembers) {
  const Node page = engine::Instantiate("ConfirmPage", engine::SceneRoot());
  ASSERT_TRUE(page);
  for (const char* name : {"panel", "panel/title", "panel/closeBtn", "confirmBtn", "confirmBtn/confirmTxt",
                           "confirmContent", "confirmBubble", "confirmBubble/confirmIcon", "cancelBtn"}) {
    EXPECT_TRUE(page.TryFind(name)) << name;
  }

  // A caption of two lines and a long question still fit: the window grows with its question and stays on the screen.
  const Node panel = page.Find("panel");
  Frames(1);
  const float before = panel.Size().y;
  engine::Label(page.Find("confirmBtn/confirmTxt")).SetText("<sprite=0>500\n确定");
  std::string question;
  for (int i = 0; i < 80; ++i) question += "贝";
  engine::Label(page.Find("confirmContent")).SetText(question);
  Frames(1);
  EXPECT_GT(panel.Size().y, before);
  const engine::Rect onScreen = panel.WorldRect();
  EXPECT_GE(onScreen.min.y, 0);
  EXPECT_LE(onScreen.max.y, 1500);
}

}  // namespace
