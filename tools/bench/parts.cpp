#include "parts.h"

#include <fmt/core.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <utility>

#include "app/game_session.h"
#include "board/event_bar.h"
#include "engine/art/raster.h"
#include "engine/base/log.h"
#include "engine/base/start_marks.h"
#include "engine/json/json.h"
#include "engine/motion/clock.h"
#include "engine/platform/host.h"
#include "gallery/samples.h"
#include "local_services/local_services.h"
#include "measure.h"
#include "play.h"
#include "support/game_probe.h"
#include "support/harness.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace bench {
namespace {

// Enough frames and taps for a 99th percentile that is not just the worst one, within the time of the whole run.
constexpr int kBoardFrames = 300;
constexpr int kTaps = 150;
// No loop of a part plays on past this, whatever it has gathered, so that the whole run ends in its time.
constexpr double kMostLoopMilliseconds = 5000;
constexpr int kTownFrames = 180;
constexpr int kMostFramesToLoadTown = 1200;
// Rounds in which nothing could be merged or tapped, before a part gives up waiting for the board.
constexpr int kMostIdleRounds = 30;
constexpr int kHours = 8;
constexpr int kRoundsAnHour = 20;
// A window that has not shown after this many frames counts as one that cannot be opened here.
constexpr int kMostFramesToOpen = 180;
constexpr int kFramesBeforeWindows = 30;
// A closed window is unloaded a few seconds after its close; the memory is read once the last have gone.
constexpr int kFramesToUnload = 240;

// Every part on the stepped clock begins at the moment the late save was made, so that each plays the same run.
constexpr const char* kMomentFile = "/bench-moment";

/// Noon of a Friday in the first full week of the local calendar's year, local time. The bench hands its runs that
/// week's entries with the four board events that roll drops on a producer's tap running together (the fishing, the
/// bake, the key-and-treasure event and the dig), beside the points ladder, the decoration event, the week's event and
/// the seasons.
int64_t LateMoment() {
  std::tm noon{};
  noon.tm_year = 2027 - 1900;
  noon.tm_mon = 0;
  noon.tm_mday = 8;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&noon));
}

test::Harness::Options OptionsFor(const std::string& home) {
  int64_t at = LateMoment();
  if (std::ifstream moment(home + kMomentFile); moment) moment >> at;
  return {.home = home, .seed = 7, .at = at, .rollingCalendar = true};
}

void Answer(const Json& answer) {
  std::printf("%s\n", answer.Dump().c_str());
  std::fflush(stdout);
}

/// The resident set, its peak, and where it lies: the heap and other private pages, and the pages of files (the
/// program, its libraries, the fonts); with the share of the heap that the pictures' caches hold.
Json Memory() {
  const engine::PictureCacheBytes pictures = engine::MeasurePictureCaches();
  return Json::Object({{"rss", StatusKilobytes("VmRSS")},
                       {"hwm", StatusKilobytes("VmHWM")},
                       {"anon", StatusKilobytes("RssAnon")},
                       {"file", StatusKilobytes("RssFile")},
                       {"picturesShown", pictures.shown >> 10},
                       {"picturesIdle", pictures.idle >> 10},
                       {"glyphs", (pictures.glyphs + pictures.scaledGlyphs) >> 10}});
}

int Prepare(const std::string& home) {
  const test::Harness::Options options = OptionsFor(home);
  test::Harness harness(options);
  std::ofstream(home + kMomentFile) << options.at;
  WriteLateSave(harness, true);
  if (!StartAndSettle(harness)) return 1;
  harness.Wait(2);
  // The board's widgets that the late save's running events show, which every later part meets.
  Json running = Json::Array();
  for (const EventBar::BoardWidget& widget : EventBar::AllBoardWidgets()) {
    if (const engine::Node shown = EventBar::Widget(widget.name); shown && shown.Active()) running.Push(widget.name);
  }
  harness.Stop();
  Answer(Json::Object(
      {{"level", harness.Get("player", "/Level")}, {"day", harness.Get("player", "/Day")}, {"running", running}}));
  return 0;
}

/// The program's own start, in a window on the real clock, to the first frame drawn once the main load has ended and
/// the town stands in the camera's first view. The device's clock is set to the late save's moment, so that the start
/// meets the events that run then. A sitting (`sitting`) goes on for a second after that frame, long enough for the
/// start to note beside the save what the next one draws ahead: the sitting before a player's next start, in the same
/// window, whose notes the harness's window, at another scale, cannot make.
int Start(const std::string& home, bool sitting) {
  engine::StartMark("bench start");
  engine::InitGraphics(engine::Display::kWindow);
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  app::GameSession session(
      {.home = home, .display = engine::Display::kWindow, .clockShift = OptionsFor(home).at - now});
  // The same week's calendar as the other parts: under the local rules alone the start would end the bake, the
  // fishing and the key-and-treasure event that the late save plays, and the parts after it would begin them anew.
  if (local_services::Services* local = session.Backend().Local()) local->Steer(LateCalendar());
  QQuickWindow* window = nullptr;
  for (QWindow* shown : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(shown)) window = quick;
  }
  if (!window) return 1;
  // The frame counted is the first whose scene was synchronised once the main load had ended with the first view
  // built: drawing, synchronising and the game's frames share one thread, so what that frame shows is the main screen.
  bool loadedAtSync = false;
  bool counted = false;
  QObject::connect(window, &QQuickWindow::afterSynchronizing, [&] {
    engine::StartMark("synced");
    loadedAtSync = test::game::MainLoadFinished() && MapManager::FirstViewBuilt();
  });
  QObject::connect(window, &QQuickWindow::frameSwapped, [&, sitting] {
    engine::StartMark("frame swapped");
    if (!loadedAtSync || std::exchange(counted, true)) return;
    std::printf("%lld\n", static_cast<long long>(MonotonicNanoseconds()));
    std::fflush(stdout);
    if (!sitting) std::_Exit(0);
    QTimer::singleShot(1000, [] { std::_Exit(0); });
  });
  // Should nothing else ask for that frame, the end of the load does.
  bool waiting = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (waiting || !test::game::MainLoadFinished() || !MapManager::FirstViewBuilt()) return;
    waiting = true;
    engine::StartMark("waiting for the last frame");
    window->update();
  });
  watch.start(1);
  QTimer::singleShot(30000, [] { std::_Exit(1); });
  session.Begin();
  session.Host().Run();
  return 1;
}

Json Numbers(const std::vector<double>& values) {
  Json list = Json::Array();
  for (double value : values) list.Push(Json(value));
  return list;
}

/// Merges and flights on the late save's full board, every frame timed.
int Board(const std::string& home) {
  test::Harness harness(OptionsFor(home));
  if (!StartAndSettle(harness) || !EnterBoard(harness)) return 1;
  FrameTimer timer;
  BoardPlayer player(harness, timer);
  // The first rounds load the pictures and sounds that every later one finds ready.
  for (int round = 0; round < 2; ++round) player.Round();
  timer.Clear();
  const auto began = std::chrono::steady_clock::now();
  for (int idle = 0; timer.Times().size() < static_cast<size_t>(kBoardFrames) && idle < kMostIdleRounds &&
                     MillisecondsSince(began) < kMostLoopMilliseconds;) {
    if (!player.Round()) ++idle;
  }
  Answer(
      Json::Object({{"frames", Numbers(timer.Times())}, {"work", Numbers(timer.Work())}, {"merges", player.Merges()}}));
  return 0;
}

/// Producer taps one after another, on a board with room for their products: a merge makes room when it fills.
int Taps(const std::string& home, bool newSave) {
  test::Harness harness(OptionsFor(home));
  if (newSave) {
    WriteNewSave(harness);
  } else {
    WriteLateSave(harness, false);
  }
  if (!StartAndSettle(harness) || !EnterBoard(harness)) return 1;
  // A tap is timed from its release to its commit, which no drawing is part of: only the frame before each tap is
  // drawn, so that the tap meets the game as a drawn frame leaves it, and the merges that make room pass quickly.
  FrameTimer timer(FrameTimer::Drawing::kBeforeTaps);
  BoardPlayer player(harness, timer);
  player.StayOnProducer();
  player.Round();
  const size_t warm = player.Taps().size();
  const auto began = std::chrono::steady_clock::now();
  for (int idle = 0; player.Taps().size() < warm + kTaps && idle < kMostIdleRounds &&
                     MillisecondsSince(began) < kMostLoopMilliseconds;) {
    if (player.Produce()) continue;
    if (!player.Merge()) {
      ++idle;
      for (int frame = 0; frame < 10; ++frame) timer.Frame(harness);
    }
  }
  const std::vector<double> taps(player.Taps().begin() + static_cast<long>(warm), player.Taps().end());
  Answer(Json::Object({{"taps", Numbers(taps)}}));
  return 0;
}

int Town(const std::string& home) {
  test::Harness harness(OptionsFor(home));
  if (!StartAndSettle(harness)) return 1;
  // The whole town is on the map before the camera moves: its load builds the rest after the first view.
  for (int frame = 0; frame < kMostFramesToLoadTown && MapManager::RenovateLoaded(); ++frame) harness.Frames(1);
  FrameTimer timer;
  PanAndZoomTown(harness, timer, 60);
  timer.Clear();
  PanAndZoomTown(harness, timer, kTownFrames);
  Answer(Json::Object({{"frames", Numbers(timer.Times())}, {"work", Numbers(timer.Work())}}));
  return 0;
}

/// Readies the save as the gallery's sample of a window does (an offer that must be running); false when the sample
/// has nothing to ready.
bool PrepareSample(const std::string& window) {
  for (const gallery::Sample& sample : gallery::Samples()) {
    if (sample.window != window || !sample.prepare) continue;
    sample.prepare();
    return true;
  }
  return false;
}

ui::WindowArgs SampleArgs(const std::string& window) {
  for (const gallery::Sample& sample : gallery::Samples()) {
    if (sample.window == window && sample.args) return sample.args();
  }
  return {};
}

/// Opens a window, in milliseconds from the call to the first frame that shows it (and how many of them went to
/// drawing the screen), or nothing when it closes itself as it opens: an offer that does not run on this save is
/// loaded and not open.
std::optional<std::pair<double, double>> OpenWindow(test::Harness& harness, FrameTimer& timer,
                                                    const std::string& name) {
  const ui::WindowArgs args = SampleArgs(name);
  const auto start = std::chrono::steady_clock::now();
  PopManager::PopWindowImmediate(name, args);
  double took = MillisecondsSince(start);
  double drawn = 0;
  int frames = 0;
  while (!UIManager::IsWindowOpen(name) && !UIManager::FindWindow(name) && frames++ < kMostFramesToOpen) {
    took += timer.Frame(harness);
    drawn += timer.Times().back() - timer.Work().back();
  }
  const bool open = UIManager::IsWindowOpen(name);
  timer.Frame(harness);
  CloseWindows(harness);
  // A window that begins its tutorial as it opens (the season pass's page) is followed through it, as a player would:
  // closed windows wait for a tutorial's end before they unload.
  if (GuidePage::isGuiding()) {
    FollowTutorials(harness);
    // One that cannot be followed from here (the opening's story still holds the town) is left, step by step.
    for (int step = 0; step < 16 && GuidePage::isGuiding(); ++step) {
      GuidePage::StopStep();
      harness.Wait(0.5);
    }
    CloseWindows(harness);
  }
  // A closed window is unloaded a few seconds later: that happens here, undrawn, and not in the next window's opening.
  for (int frame = 0; frame < kFramesToUnload && UIManager::FindWindow(name); ++frame) harness.Frames(1);
  if (!open) return std::nullopt;
  return std::pair{took, drawn};
}

int Windows(const std::string& home) {
  test::Harness harness(OptionsFor(home));
  if (!StartAndSettle(harness)) return 1;
  FrameTimer timer;
  // The main screen is drawn a while before the first window: the run's first drawing of the whole screen, and the
  // town's pictures drawn again once its camera rests, are the screen's and not the first window's to open.
  for (int frame = 0; frame < kFramesBeforeWindows; ++frame) timer.Frame(harness);
  timer.Clear();
  const Json before = Memory();
  Json opened = Json::Object();
  // Of each opening, the share that went to drawing the screen rather than to building and filling the window.
  Json drawing = Json::Object();
  std::vector<std::string> closedThemselves;
  for (const std::string& name : gallery::WindowsOfEveryClass(ui::RegisteredWindowClasses())) {
    if (const auto took = OpenWindow(harness, timer, name)) {
      opened.Set(name, took->first);
      drawing.Set(name, took->second);
    } else {
      closedThemselves.push_back(name);
    }
  }
  // Once every window has opened on the late save as it stands, those that closed themselves are opened again with
  // the save readied as their samples ready it, so that the memory holds them too. Each sample readies only its own
  // offer, and only now, so that no window before it shows a save changed for another. Their times are kept apart.
  Json readied = Json::Object();
  Json missing = Json::Array();
  for (const std::string& name : closedThemselves) {
    // A window that closed itself was built all the same and is kept: it goes, so that this opening builds it again
    // and is measured as a first one.
    if (ui::BaseWindow* kept = UIManager::FindWindow(name)) {
      kept->Root().Destroy();
      timer.Frame(harness);
    }
    const auto took = PrepareSample(name) ? OpenWindow(harness, timer, name) : std::nullopt;
    if (took) {
      readied.Set(name, took->first);
      drawing.Set(name, took->second);
    } else {
      missing.Push(name);
    }
  }
  harness.Frames(kFramesToUnload);
  harness.TakeErrors();
  Answer(Json::Object({{"opened", opened},
                       {"drawing", drawing},
                       {"readied", readied},
                       {"missing", missing},
                       {"before", before},
                       {"memory", Memory()}}));
  return 0;
}

/// Play on the board through eight hours of the stepped clock: a few rounds each hour, and the rest of the hour
/// passes as it does while the player looks away.
int Hours(const std::string& home) {
  test::Harness harness(OptionsFor(home));
  if (!StartAndSettle(harness) || !EnterBoard(harness)) return 1;
  FrameTimer timer;
  BoardPlayer player(harness, timer);
  const int64_t begin = engine::DeviceTime();
  Json memory = Json::Array();
  for (int hour = 1; hour <= kHours; ++hour) {
    for (int round = 0; round < kRoundsAnHour; ++round) player.Round();
    for (int frame = 0; frame < 30; ++frame) timer.Frame(harness);
    engine::SetDeviceTime(begin + hour * 3600);
    harness.Frames(60);
    memory.Push(Memory());
  }
  harness.TakeErrors();
  Answer(Json::Object({{"hours", memory}, {"taps", static_cast<int>(player.Taps().size())}}));
  return 0;
}

}  // namespace

int RunPart(const std::string& name, const std::string& home) {
  try {
    if (name == "prepare") return Prepare(home);
    if (name == "start") return Start(home, false);
    if (name == "sitting") return Start(home, true);
    if (name == "board") return Board(home);
    if (name == "taps-late") return Taps(home, false);
    if (name == "taps-new") return Taps(home, true);
    if (name == "town") return Town(home);
    if (name == "windows") return Windows(home);
    if (name == "hours") return Hours(home);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}: {}\n", name, error.what());
    return 1;
  }
  fmt::print(stderr, "bench: no part {}\n", name);
  return 2;
}

}  // namespace bench
