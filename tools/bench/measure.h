// What every part of bench measures with: the clock, percentiles, the process's memory, child processes, and the
// timing of one drawn game frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/scope.h"

class QQuickWindow;

namespace test {
class Harness;
}

namespace bench {

/// The system's monotonic clock, shared by every process, so that a child's reading can be set against its spawn.
int64_t MonotonicNanoseconds();
double MillisecondsSince(std::chrono::steady_clock::time_point start);

/// The value at fraction `p` (0.5, 0.99) of the sorted values; 0 for none.
double Percentile(std::vector<double> values, double p);
/// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when absent.
long StatusKilobytes(const std::string& field);

struct ChildOutput {
  int exitCode = -1;
  std::string out;
  int64_t spawnedAt = 0;  ///< The monotonic clock just before the fork.
};
/// Runs a program to its end with `arguments` (the program first), its standard output captured, its errors passed
/// through. Killed after `timeoutSeconds`.
ChildOutput RunChild(const std::vector<std::string>& arguments, int timeoutSeconds);

/// One frame of the running game and its drawing, timed from the start of the frame to its requests' sending plus the
/// drawing of the whole screen. Waits for answers from the local services, which a stepped run makes, are left out:
/// a player's game does not wait for them.
class FrameTimer {
 public:
  /// Every frame is drawn, or only those that `DrawNext` asks for.
  enum class Drawing { kEveryFrame, kBeforeTaps };
  /// After the run has started: the frame's end is heard at its sending step.
  explicit FrameTimer(Drawing drawing = Drawing::kEveryFrame);
  /// The next frame is drawn, whichever the drawing.
  void DrawNext() { drawNext = true; }
  /// Milliseconds of the frame's own work and drawing.
  double Frame(test::Harness& harness);
  /// Frames drawn since this timer began, in milliseconds each.
  const std::vector<double>& Times() const { return times; }
  /// The frames' own work alone, without their drawing.
  const std::vector<double>& Work() const { return work; }
  void Clear() {
    times.clear();
    work.clear();
  }

 private:
  engine::Owner owner;
  std::chrono::steady_clock::time_point sent;
  QQuickWindow* window = nullptr;
  Drawing drawMode;
  bool drawNext = false;
  std::vector<double> times;
  std::vector<double> work;
};

}  // namespace bench
