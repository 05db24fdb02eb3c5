// The process's window and frame loop: Qt Quick with the software scene graph, in a window or drawn only on request.
#include "engine/platform/host.h"

#include <malloc.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "engine/art/picture.h"
#include "engine/art/raster.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/platform/host_access.h"
#include "engine/platform/host_window.h"
#include "engine/platform/layout_bridge.h"
#include "engine/platform/system.h"
#include "engine/platform/system_requests.h"
#include "engine/scene/input_events.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

// Real time runs at most this many frames behind before the window gives up catching up.
constexpr int kMostFramesAtOnce = 4;
constexpr double kFrameMilliseconds = 1000.0 / kFramesPerSecond;
constexpr std::chrono::milliseconds kIconDelay{1000};

bool noDisplay = false;

// One host at a time; the probe acts through its window.
HostWindow* currentWindow = nullptr;

}  // namespace

struct Host::Impl {
  Options options;
  std::unique_ptr<QQuickRenderControl> control;
  std::unique_ptr<HostWindow> window;
  std::unique_ptr<QQmlEngine> engine;
  LayoutBridge bridge;
  QObject* native = nullptr;
  bool running = false;
  bool dirty = true;

  void Connect();
  void Fit();
  void Frame();
  void EndInGoodOrder();
};

void InitGraphics(Display display) {
  if (QCoreApplication::instance()) return;
  // The game's own thread keeps the C library's first heap, and every other thread shares a second: a thread that
  // draws or reads for a while and ends leaves no heap of its own half used behind it.
  mallopt(M_ARENA_MAX, 2);
  // A program's window starts on the pictures' recipes at once: its first screen's pictures wait for them.
  if (display == Display::kWindow) BeginLoadingPictures();
  // No display here: the software scene graph draws without a GPU and is quicker than emulated OpenGL.
  qputenv("QT_QUICK_BACKEND", "software");
  if (display == Display::kHeadless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
      noDisplay = true;
      qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
      // A display that cannot be reached leaves a program without a window instead of ending it.
      qputenv("QT_QPA_PLATFORM",
              qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb;offscreen" : "wayland;xcb;offscreen");
    }
  }
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  static int argc = 1;
  static char name[] = "shellbay";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
  QGuiApplication::setApplicationName("shellbay");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

bool HasDisplay() {
  if (!qGuiApp || noDisplay) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

bool PumpEvents(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  QCoreApplication::processEvents();
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  poll.start(1);
  loop.exec();
  return done();
}

Host::Host(Options options) : impl(std::make_unique<Impl>()) {
  if (currentWindow) LogError("a second host was made while one is running");
  InitGraphics(options.display);
  impl->options = std::move(options);
  Impl& self = *impl;
  if (self.options.display == Display::kHeadless) {
    self.control = std::make_unique<QQuickRenderControl>();
    self.window = std::make_unique<HostWindow>(self.control.get());
    self.window->setGeometry(0, 0, static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
  } else {
    self.window = std::make_unique<HostWindow>();
    self.window->setTitle(QString::fromStdString(self.options.title));
    // The icon waits until the first frames have been drawn: drawing it would put the pictures' reading first.
    if (!self.options.icon.empty()) {
      QTimer::singleShot(kIconDelay, self.window.get(), [window = self.window.get(), icon = self.options.icon] {
        if (HasPicture(icon)) window->setIcon(QIcon(QPixmap::fromImage(Rasterise(icon, QSize(256, 256)))));
      });
    }
    // A phone's shape, as tall as the screen allows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int height = screen ? static_cast<int>(screen->availableGeometry().height() * 0.9) : 900;
    self.window->resize(height / 2, height);
    self.window->setMinimumSize(QSize(200, 400));
  }
  self.engine = std::make_unique<QQmlEngine>();
  self.engine->setOutputWarningsToStandardError(false);
  self.engine->addImportPath(QString::fromStdString(AssetPath("ui")));
  self.engine->addImageProvider("picture", new PictureProvider);
  self.engine->addImageProvider("outline", new OutlineProvider);
  self.Connect();
  self.window->Fit();
  self.Fit();
  SetStage(self.window->Stage(), self.engine.get());
  currentWindow = self.window.get();
}

Host::~Host() {
  if (impl->running) {
    EndRun();
  } else {
    ClearScene();
  }
  SetStage(nullptr, nullptr);
  impl->window.reset();
  impl->engine.reset();
  impl->control.reset();
  currentWindow = nullptr;
  // Before the program's end takes Qt's per-thread state away from under them.
  EndPictureThreads();
}

void Host::Impl::Connect() {
  // Layout warnings are faults of the content, and fail the tests.
  QObject::connect(engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) LogError("layout: {}", warning.toString().toStdString());
  });
  QQmlComponent reach(engine.get());
  reach.setData("import QtQuick\nimport engine\nQtObject { readonly property QtObject bridge: Native }\n", QUrl());
  std::unique_ptr<QObject> holder(reach.create());
  native = holder ? holder->property("bridge").value<QObject*>() : nullptr;
  if (!native) {
    LogError("the layouts' engine module is missing: {}", reach.errorString().toStdString());
  } else {
    native->setProperty("engine", QVariant::fromValue(static_cast<QObject*>(&bridge)));
  }
  if (control) {
    QObject::connect(control.get(), &QQuickRenderControl::sceneChanged, [this] { dirty = true; });
    QObject::connect(control.get(), &QQuickRenderControl::renderRequested, [this] { dirty = true; });
  }
  const auto refit = [this] { Fit(); };
  QObject::connect(window->Stage(), &QQuickItem::scaleChanged, refit);
  QObject::connect(window.get(), &QWindow::screenChanged, refit);
}

void Host::Impl::Fit() {
  SetDevicePixelsPerUnit(window->PixelsPerUnit());
  if (native) native->setProperty("pixelScale", window->Stage()->scale());
}

void Host::BeginRun() {
  if (impl->running) EndRun();
  impl->running = true;
  StartInput();
  if (impl->options.begin) Guarded("the start of a run", impl->options.begin);
}

void Host::EndRun() {
  if (!impl->running) return;
  ClearScene();
  ResetRunState();
  impl->running = false;
}

bool Host::Running() const { return impl->running; }

void Host::Impl::Frame() {
  AdvanceFrame();
  FinishSceneFrame();
  // Layout groups are laid out once a frame, as a drawn frame would, so that the game reads their places.
  if (control) control->polishItems();
}

void Host::Impl::EndInGoodOrder() {
  Guarded("the end of a run", [] { Quitting().Raise(); });
  if (StoredSettings::IsOpen()) StoredSettings::Commit();
}

void Host::Step() {
  if (!impl->running) return;
  impl->Frame();
  const SystemRequest request = TakeSystemRequest();
  if (request == SystemRequest::kNone) return;
  impl->EndInGoodOrder();
  EndRun();
  if (request == SystemRequest::kRestart) BeginRun();
}

void Host::Run() {
  Impl& self = *impl;
  if (!self.running) BeginRun();
  self.window->show();
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  // The first frame is owed at once: the run has waited for the window already, and the start's answers wait on it.
  double owed = kFrameMilliseconds;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    owed += static_cast<double>(clock.restart());
    int frames = static_cast<int>(owed / kFrameMilliseconds);
    owed -= frames * kFrameMilliseconds;
    if (frames > kMostFramesAtOnce) frames = kMostFramesAtOnce;
    for (int i = 0; i < frames && self.running; ++i) {
      QElapsedTimer took;
      took.start();
      Step();
      // A frame that took longer than a whole catch-up (a load, a screen built) is drawn before any other runs: the
      // rest of this round's frames are dropped, as those past the most at once are.
      if (static_cast<double>(took.elapsed()) > kMostFramesAtOnce * kFrameMilliseconds) break;
    }
    if (self.window->CloseRequested() && self.running) {
      self.EndInGoodOrder();
      EndRun();
    }
    if (!self.running) loop.quit();
  });
  timer.start(static_cast<int>(kFrameMilliseconds / 2));
  loop.exec();
  self.window->hide();
  self.window->ForgetCloseRequest();
}

bool Host::Draw() {
  Impl& self = *impl;
  if (!self.control) return false;
  if (!self.dirty) return false;
  self.window->grabWindow();
  self.dirty = false;
  return true;
}

bool Host::SaveScreenshot(const std::string& path) {
  // A label's outline is kept in a layer, which draws its copy with the frame after the label first shows: the shot is
  // the second frame, so that it shows what a player sees.
  impl->window->grabWindow();
  const QImage image = impl->window->grabWindow();
  impl->dirty = false;
  if (image.isNull()) {
    LogError("the screen could not be drawn for {}", path);
    return false;
  }
  return image.save(QString::fromStdString(path), "PNG");
}

HostWindow* CurrentWindow() { return currentWindow; }

}  // namespace engine
