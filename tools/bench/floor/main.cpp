// bench_floor: the floor that bench measures the game against. A bare Qt Quick window of the game's design size on
// the software renderer, with 63 pictures moving over a moving background, and nothing of the game in it.
//
//   bench_floor start          shows the window; prints the monotonic clock (ns) at its first drawn frame and ends
//   bench_floor frames COUNT   draws COUNT frames off screen; prints {"frames": [ms...], "rss": kB, "hwm": kB}
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The scene text below repeats these four numbers as literals, since a raw string cannot read the
// constants: change both together. Build checks only the picture count.
constexpr int kWidth = 750;
constexpr int kHeight = 1500;
constexpr int kPictures = 63;
constexpr int kPictureSize = 105;

int64_t MonotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// A round glossy token and a sea-coloured backdrop, drawn once.
class Pictures final : public QQuickImageProvider {
 public:
  Pictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
  // An id other than "background" gives the token. The requested size is ignored: the picture
  // keeps its own. Each painter lives in its own block, so it has finished with the image before
  // the image is returned.
  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    QImage image;
    if (id == "background") {
      image = QImage(kWidth + 200, kHeight + 200, QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&image);
      QLinearGradient sea(0, 0, 0, image.height());
      sea.setColorAt(0, QColor("#8fd8f5"));
      sea.setColorAt(1, QColor("#f7e3b5"));
      painter.fillRect(image.rect(), sea);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 60));
      // Multiplying and wrapping scatters the ellipses alike in each run: i = 10 lands at 970 %
      // 950 = 20 across and 1810 % 1700 = 110 down.
      for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPointF((i * 97) % image.width(), (i * 181) % image.height()), 60, 30);
    } else {
      image = QImage(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
      // A new QImage holds uninitialised pixels and the disc does not reach the corners, so they
      // are cleared first.
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      QRadialGradient gloss(kPictureSize * 0.35, kPictureSize * 0.3, kPictureSize * 0.7);
      gloss.setColorAt(0, QColor("#fff3d9"));
      gloss.setColorAt(1, QColor("#f5a94a"));
      painter.setBrush(gloss);
      painter.setPen(QPen(QColor("#6b4223"), 5));
      // Half of the 5 pixel pen falls outside the ellipse, so the outline ends 3.5 pixels inside
      // the image's edge and is not clipped.
      painter.drawEllipse(QRectF(6, 6, kPictureSize - 12, kPictureSize - 12));
    }
    if (size) *size = image.size();
    return image;
  }
};

constexpr const char* kScene = R"(
import QtQuick
Item {
  width: 750; height: 1500
  Image { objectName: "background"; source: "image://floor/background" }
  Repeater {
    model: 63
    Image { objectName: "picture"; source: "image://floor/picture"; width: 105; height: 105 }
  }
}
)";

// Members are destroyed in reverse order, so root goes before the engine that made it. The plain
// pointers lead into root's tree and are valid only while it lives.
struct Scene {
  QQmlEngine engine;
  std::unique_ptr<QQuickItem> root;
  QQuickItem* background = nullptr;
  std::vector<QQuickItem*> pictures;

  bool Build(QQuickWindow& window) {
    // The engine takes ownership of the provider, which must be registered before the scene that
    // names it is created.
    engine.addImageProvider("floor", new Pictures);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
      std::fprintf(stderr, "bench_floor: %s\n", component.errorString().toUtf8().constData());
      return false;
    }
    // This sets the visual parent only; the unique_ptr still owns the item.
    root->setParentItem(window.contentItem());
    // A Repeater places its delegates beside itself, under its own parent, so the pictures are
    // found among root's children.
    for (QQuickItem* child : root->childItems()) {
      if (child->objectName() == "background") background = child;
      if (child->objectName() == "picture") pictures.push_back(child);
    }
    Move(0);
    return background && static_cast<int>(pictures.size()) == kPictures;
  }

  /// Every picture circles around its own cell of a 7 x 9 grid, and the background drifts.
  void Move(int frame) {
    // Time comes from the frame number at a nominal 60 a second, so a given frame looks the same
    // however long drawing takes.
    const double t = frame / 60.0;
    // Both coordinates stay between -200 and 0. The picture is 200 pixels larger than the window
    // each way, so no gap opens: at -200 it still reaches 950 - 200 = 750.
    background->setPosition(QPointF(-100 + 100 * std::sin(t), -100 + 100 * std::cos(t * 0.7)));
    for (int i = 0; i < kPictures; ++i) {
      const double phase = t * 3 + i * 0.4;
      // Picture 62 has column 62 % 7 = 6 and row 62 / 7 = 8, so its corner circles around (652,
      // 1170).
      pictures[i]->setPosition(
          QPointF(22 + (i % 7) * 105 + 20 * std::cos(phase), 330 + (i / 7) * 105 + 20 * std::sin(phase)));
      pictures[i]->setRotation(std::fmod(t * 90 + i * 10, 360));
    }
  }
};

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    // The colon must follow at once, so a field does not match a longer name that begins with it.
    // stol skips the blanks and stops before the unit.
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::stol(line.substr(length + 1));
    }
  }
  return -1;
}

int FirstFrame(QGuiApplication& application) {
  QQuickWindow window;
  window.resize(kWidth, kHeight);
  Scene scene;
  if (!scene.Build(window)) return 1;
  // Connected before show, so that the first frame cannot pass unheard.
  QObject::connect(&window, &QQuickWindow::frameSwapped, &application, [&] {
    std::printf("%lld\n", static_cast<long long>(MonotonicNanoseconds()));
    std::fflush(stdout);
    application.quit();
  });
  // Without a frame in 20 seconds the exit code is 1, and bench leaves this start out of its
  // median.
  QTimer::singleShot(20000, &application, [&] { application.exit(1); });
  window.show();
  return application.exec();
}

int Frames(int count) {
  QQuickRenderControl control;
  QQuickWindow window(&control);
  window.setGeometry(0, 0, kWidth, kHeight);
  Scene scene;
  if (!scene.Build(window)) return 1;
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    // The span covers moving, polishing and grabWindow, which returns only once the scene is
    // rendered into an image.
    const auto start = std::chrono::steady_clock::now();
    scene.Move(frame);
    control.polishItems();
    const QImage image = window.grabWindow();
    if (image.isNull()) return 1;
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("{\"frames\": [");
  for (size_t i = 0; i < times.size(); ++i) std::printf("%s%.4f", i ? ", " : "", times[i]);
  // Read while the window and scene still live, so that the resident set includes them.
  std::printf("], \"rss\": %ld, \"hwm\": %ld}\n", StatusKilobytes("VmRSS"), StatusKilobytes("VmHWM"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform and backend must be chosen before QGuiApplication is constructed, as it loads the
  // platform plugin.
  qputenv("QT_QUICK_BACKEND", "software");
  // A platform already set is kept: bench passes one with a screen configuration for its starts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QGuiApplication application(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "start") return FirstFrame(application);
  // atoi gives 0 for text that is no number; the count is raised to one so that the list of times
  // is not empty.
  if (mode == "frames" && argc > 2) return Frames(std::max(1, std::atoi(argv[2])));
  std::fprintf(stderr, "Usage: bench_floor start | frames COUNT\n");
  return 2;
}
