#include "engine/base/log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <mutex>

namespace engine {
namespace {

// Lines nobody takes are dropped beyond this many, oldest first.
constexpr size_t kKeptLines = 10000;

// The log belongs to the process, not to a run: it outlives logouts and restarts.
struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  LogLevel consoleLevel = LogLevel::kWarning;
  std::deque<LogLine> lines;
};

// Never destroyed, so that destructors of other statics may still log at exit.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  return "?";
}

std::string Stamp() {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return fmt::format("{}.{:03}", text, now.tv_usec / 1000);
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::string line = fmt::format("{} {}: {}\n", Stamp(), LevelName(level), message);
  const std::lock_guard lock(state.mutex);
  if (state.file) {
    std::fwrite(line.data(), 1, line.size(), state.file);
    std::fflush(state.file);
  }
  if (level >= state.consoleLevel) std::fwrite(line.data(), 1, line.size(), stderr);
  state.lines.push_back({level, std::string(message)});
  if (state.lines.size() > kKeptLines) state.lines.pop_front();
}

bool Guarded(std::string_view context, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    LogError("{}: {}", context, error.what());
  } catch (...) {
    LogError("{}: an exception of unknown type", context);
  }
  return false;
}

void SetLogFile(const std::string& path) {
  LogState& state = State();
  std::string failure;
  {
    const std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    if (path.empty()) return;
    tzset();
    // Keep the previous run's log beside the new one; a missing file is no fault.
    if (std::rename(path.c_str(), (path + ".old").c_str()) != 0 && errno != ENOENT) {
      failure = fmt::format("cannot keep the old log {}: {}", path, std::strerror(errno));
    }
    // The log is the player's alone, like the save beside it.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
      fchmod(descriptor, 0600);
      state.file = fdopen(descriptor, "w");
      if (!state.file) close(descriptor);
    }
    const std::string old = path + ".old";
    struct stat status {};
    if (stat(old.c_str(), &status) == 0 && (status.st_mode & 077) != 0) chmod(old.c_str(), status.st_mode & 0700);
    if (!state.file) failure = fmt::format("cannot write the log file {}: {}", path, std::strerror(errno));
  }
  if (!failure.empty()) LogWarning("{}", failure);
}

void SetConsoleLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

std::vector<LogLine> TakeLogLines() {
  const std::lock_guard lock(State().mutex);
  std::vector<LogLine> taken(std::make_move_iterator(State().lines.begin()),
                             std::make_move_iterator(State().lines.end()));
  State().lines.clear();
  return taken;
}

}  // namespace engine
