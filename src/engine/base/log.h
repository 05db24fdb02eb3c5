// The log, and the guard that keeps an exception inside one handler.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An error is a fault of the program or its content, and fails a test. Trouble that comes from outside (the network,
/// a damaged save) and is handled is a warning.
enum class LogLevel { kInfo, kWarning, kError };

/// May be called from any thread.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `handler`. An exception is logged as an error with `context`, and the result is false.
bool Guarded(std::string_view context, const std::function<void()>& handler);

// ---- Where the log goes ----

/// Also writes every line to `path`; the previous file is kept as `path`.old. An empty path closes the file.
void SetLogFile(const std::string& path);
/// Lines below this level stay off the standard error stream. Warnings by default.
void SetConsoleLevel(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The latest lines logged since the last call.
std::vector<LogLine> TakeLogLines();

}  // namespace engine
