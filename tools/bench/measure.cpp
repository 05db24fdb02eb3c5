/*
 * Runs child programs under a deadline, reads the clock and the process's memory, and times single
 * game frames. RunChild stamps the clock before it forks, and a child that prints its own reading
 * lets the caller subtract the two. A FrameTimer listens for the sending step of the game's frame,
 * and Frame splits each frame there into own work and drawing, kept in two lists of equal length.
 */
#include "measure.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/motion/clock.h"
#include "support/harness.h"

namespace bench {

int64_t MonotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The nearest rank, without interpolation: 150 values at 0.99 give ceil(148.5) = 149, so index
  // 148, the second largest; four values at 0.5 give the lower middle one.
  const auto index = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 && line[field.size()] == ':') {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return -1;
}

ChildOutput RunChild(const std::vector<std::string>& arguments, int timeoutSeconds) {
  ChildOutput result;
  int pipeEnds[2];
  // Both ends close on exec, but the copy that dup2 makes on standard output does not, so the
  // program keeps only that one.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  result.spawnedAt = MonotonicNanoseconds();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, read would not report the end of the output.
  close(pipeEnds[1]);
  if (pid < 0) {
    close(pipeEnds[0]);
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  char buffer[65536];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd wait{pipeEnds[0], POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check, which decides whether to
    // kill.
    if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    result.out.append(buffer, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A program that could not be executed gives 127; one ended by a signal, the deadline's
  // included, gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

FrameTimer::FrameTimer(Drawing drawing) : drawMode(drawing) {
  engine::On(engine::Phase::kSend).Add(&owner, [this] { sent = std::chrono::steady_clock::now(); });
  for (QWindow* shown : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(shown)) window = quick;
  }
}

double FrameTimer::Frame(test::Harness& harness) {
  const auto start = std::chrono::steady_clock::now();
  // Should the sending step not be heard in this frame, own work counts as zero instead of using
  // an older frame's moment.
  sent = start;
  harness.Frames(1);
  const double own = std::chrono::duration<double, std::milli>(sent - start).count();
  // The clock starts anew here, so what harness.Frames does after the sending step enters neither
  // figure.
  const auto drawing = std::chrono::steady_clock::now();
  if (window && (drawMode == Drawing::kEveryFrame || drawNext)) window->grabWindow();
  drawNext = false;
  const double total = own + MillisecondsSince(drawing);
  times.push_back(total);
  work.push_back(own);
  return total;
}

}  // namespace bench
