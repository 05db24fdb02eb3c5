#include "engine/motion/clock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QPointer>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/motion/motion_steps.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

constexpr int kPhaseCount = static_cast<int>(Phase::kSettle) + 1;

// Everything here belongs to one run; a new run starts at frame 0 with the time scale at 1.
struct RunClock {
  std::array<Event<>, kPhaseCount> phases;
  float timeScale = 1;
  // Counted in frames so that whole seconds come out exact at the usual scales.
  double scaledFrames = 0;
  int64_t ticks = 0;
  int64_t frames = 0;
};

RunClock& Run() { return RunState<RunClock>(); }

// The device's clock outlives runs: a restart in the same process does not turn back time. The local backend's
// threads read it while the game's thread steps it, so what they read is atomic, and the set time and the frames since
// are one count that cannot be read half changed.
struct DeviceClock {
  std::atomic<bool> stepped = false;
  /// On the stepped clock: the set time in frames, plus the frames stepped since.
  std::atomic<int64_t> steppedFrames = 0;
  std::atomic<int64_t> realShift = 0;
  double gameMilliseconds = 0;  ///< Only ever grows, across runs too: Qt's animations count on it. The game's own.
};

DeviceClock& Device() {
  static DeviceClock clock;
  return clock;
}

std::vector<void (*)()>& Animators() {
  static std::vector<void (*)()> animators;
  return animators;
}

void Raise(RunClock& clock, Phase phase) { clock.phases[static_cast<int>(phase)].Raise(); }

// Qt's own animations (a layout's transitions and behaviours) run on game time too, so that they stop with the time
// scale and keep pace with a stepped clock.
class GameAnimationDriver final : public QAnimationDriver {
 public:
  using QAnimationDriver::QAnimationDriver;
  /// Since Qt last started the driver, as Qt expects.
  qint64 elapsed() const override { return static_cast<qint64>(std::llround(Device().gameMilliseconds - since)); }

 protected:
  void start() override {
    since = Device().gameMilliseconds;
    QAnimationDriver::start();
  }

 private:
  double since = 0;
};

void AdvanceQtAnimations() {
  static QPointer<GameAnimationDriver> driver;
  if (!driver) {
    // Made once the application object exists; it goes with it.
    if (!QCoreApplication::instance()) return;
    driver = new GameAnimationDriver(QCoreApplication::instance());
    driver->install();
  }
  if (driver->isRunning()) driver->advance();
}

}  // namespace

Event<>& On(Phase phase) { return Run().phases[static_cast<int>(phase)]; }

float TimeScale() { return Run().timeScale; }

void SetTimeScale(float scale) { Run().timeScale = std::isfinite(scale) && scale > 0 ? scale : 0; }

float DeltaSeconds() { return kFrameSeconds * Run().timeScale; }

double GameSeconds() { return Run().scaledFrames / kFramesPerSecond; }

int64_t FrameCount() { return Run().frames; }

double detail::ScaledFrames() { return Run().scaledFrames; }

void detail::AddAnimator(void (*step)()) {
  for (auto known : Animators()) {
    if (known == step) return;
  }
  Animators().push_back(step);
}

void AdvanceFrame() {
  RunClock& clock = Run();
  ++clock.frames;
  clock.scaledFrames += clock.timeScale;
  if (Device().stepped) ++Device().steppedFrames;

  Raise(clock, Phase::kDeliver);
  Raise(clock, Phase::kInput);
  const auto seconds = static_cast<int64_t>(std::trunc(clock.scaledFrames / kFramesPerSecond + 1e-9));
  if (seconds > clock.ticks) {
    // One tick a frame at most: a fast time scale makes the seconds shorter, not the ticks more.
    clock.ticks = seconds;
    Raise(clock, Phase::kTick);
  }
  Raise(clock, Phase::kUpdate);
  detail::StepRoutines();
  detail::StepTweens();
  for (auto step : Animators()) step();
  Device().gameMilliseconds += 1000.0 * DeltaSeconds();
  AdvanceQtAnimations();
  Raise(clock, Phase::kAnimate);
  Raise(clock, Phase::kLate);
  Raise(clock, Phase::kCommit);
  // Called here rather than subscribed, so that no run reset can lose it.
  if (StoredSettings::IsOpen()) StoredSettings::Commit();
  Raise(clock, Phase::kSend);
  if (Device().stepped) Raise(clock, Phase::kSettle);
}

int64_t DeviceTime() {
  const DeviceClock& device = Device();
  if (device.stepped) {
    // Whole seconds, rounded down also before 1970.
    const int64_t frames = device.steppedFrames;
    return frames / kFramesPerSecond - (frames % kFramesPerSecond < 0 ? 1 : 0);
  }
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() +
         device.realShift;
}

void UseSteppedClock(int64_t time) {
  SetDeviceTime(time);
  Device().stepped = true;
}

bool IsSteppedClock() { return Device().stepped; }

void ShiftRealClock(int64_t seconds) { Device().realShift = seconds; }

int64_t RealClockShift() { return Device().realShift; }

void SetDeviceTime(int64_t time) { Device().steppedFrames = time * kFramesPerSecond; }

}  // namespace engine
