// The command line of the game program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  /// Where the save, the log and the local backend's data live.
  std::string home;
};

struct ParsedOptions {
  std::optional<AppOptions> options;  ///< None when the program should only print `message` and stop.
  std::string message;
  int exitCode = 0;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

/// $XDG_DATA_HOME/shellbay, or ~/.local/share/shellbay.
std::string DefaultHome();

}  // namespace app
