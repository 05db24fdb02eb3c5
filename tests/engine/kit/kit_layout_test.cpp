// The interface kit and the confirm window load without a QML warning, keep to the look's least sizes (no letters
// under 22, no tap target under 64) and carry the names that the game finds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <string>
#include <vector>

namespace {

void EnsureApp() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  static int argc = 1;
  static char name[] = "engine_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

/// The layouts' folder, found upwards from the test program (the build folder sits in the source tree).
QString LayoutFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  do {
    if (QFileInfo::exists(dir.filePath("assets/ui/kit/qmldir"))) return dir.filePath("assets/ui");
  } while (dir.cdUp());
  return {};
}

/// Pictures are not what is tested here: every key gives a blank image of the asked size.
class BlankPictures : public QQuickImageProvider {
 public:
  BlankPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString&, QSize* size, const QSize& requested) override {
    const QSize shown = requested.isEmpty() ? QSize(8, 8) : requested;
    if (size) *size = shown;
    QImage image(shown, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
  }
};

/// Layout groups place their children when the window polishes, before it draws.
void Settle(QQuickWindow& window) {
  window.show();
  window.grabWindow();
  QCoreApplication::processEvents();
}

struct Loaded {
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* root = nullptr;
  QStringList warnings;
};

std::unique_ptr<Loaded> Load(const QString& file, QSize size) {
  EnsureApp();
  auto loaded = std::make_unique<Loaded>();
  loaded->engine = std::make_unique<QQmlEngine>();
  loaded->engine->setOutputWarningsToStandardError(false);
  QObject::connect(loaded->engine.get(), &QQmlEngine::warnings, [raw = loaded.get()](const QList<QQmlError>& list) {
    for (const QQmlError& error : list) raw->warnings << error.toString();
  });
  loaded->engine->addImportPath(LayoutFolder());
  loaded->engine->addImageProvider("picture", new BlankPictures);
  loaded->window = std::make_unique<QQuickWindow>();
  loaded->window->resize(size);
  loaded->window->contentItem()->setSize(size);

  QQmlComponent component(loaded->engine.get(), QUrl::fromLocalFile(LayoutFolder() + "/" + file));
  for (const QQmlError& error : component.errors()) loaded->warnings << error.toString();
  if (!component.isReady()) return loaded;
  QObject* object = component.beginCreate(loaded->engine->rootContext());
  loaded->root = qobject_cast<QQuickItem*>(object);
  if (loaded->root) {
    loaded->root->setParentItem(loaded->window->contentItem());
    loaded->root->setSize(size);
  }
  component.completeCreate();
  Settle(*loaded->window);
  return loaded;
}

/// Every item below `root`, the root included, in layout order.
void Walk(QQuickItem* item, std::vector<QQuickItem*>& items) {
  items.push_back(item);
  for (QQuickItem* child : item->childItems()) Walk(child, items);
}

bool IsLabel(const QQuickItem* item) { return item->property("richText").isValid(); }
bool IsTapArea(const QQuickItem* item) {
  return item->property("interactable").isValid() && item->property("checkable").isValid();
}

QQuickItem* Named(QQuickItem* root, const char* name) { return root->findChild<QQuickItem*>(name); }

class KitLayout : public ::testing::TestWithParam<std::pair<const char*, QSize>> {};

TEST_P(KitLayout, LoadsCleanAndKeepsTheLeastSizes) {
  ASSERT_FALSE(LayoutFolder().isEmpty());
  const auto [file, size] = GetParam();
  const std::unique_ptr<Loaded> loaded = Load(file, size);
  ASSERT_TRUE(loaded->root) << loaded->warnings.join("\n").toStdString();
  EXPECT_TRUE(loaded->warnings.isEmpty()) << loaded->warnings.join("\n").toStdString();

  std::vector<QQuickItem*> items;
  Walk(loaded->root, items);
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

INSTANTIATE_TEST_SUITE_P(Layouts, KitLayout,
                         ::testing::Values(std::pair{"kit/KitSheet.qml", QSize(1500, 1500)},
                                           std::pair{"ui/ConfirmPage.qml", QSize(750, 1500)}));

TEST(KitLayout, ConfirmWindowCarriesTheNamesOfItsMembers) {
  const std::unique_ptr<Loaded> loaded = Load("ui/ConfirmPage.qml", QSize(750, 1500));
  ASSERT_TRUE(loaded->root);
  for (const char* name : {"panel", "title", "closeBtn", "confirmBtn", "confirmTxt", "confirmContent", "confirmBubble",
                           "confirmIcon", "cancelBtn"}) {
    EXPECT_TRUE(Named(loaded->root, name)) << name;
  }
  // The caption that callers fill ("<sprite=0>500\n确定") is the confirm button's own, and the icon sits in its frame.
  QQuickItem* button = Named(loaded->root, "confirmBtn");
  ASSERT_TRUE(button);
  EXPECT_TRUE(Named(button, "confirmTxt"));
  QQuickItem* bubble = Named(loaded->root, "confirmBubble");
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(Named(bubble, "confirmIcon"));

  // A longer question and a two-line caption still fit: the window grows with its question and stays on the screen.
  QQuickItem* panel = Named(loaded->root, "panel");
  const qreal before = panel->height();
  Named(loaded->root, "confirmContent")->setProperty("text", QString(80, QChar(0x8d1d)));
  Settle(*loaded->window);
  EXPECT_GT(panel->height(), before);
  EXPECT_LT(panel->height(), 1500);
}

}  // namespace
