/*
 * Turns the command line into either options to start with, or a message and an exit code to stop
 * with. Arguments are read from left to right, and the first help, version or faulty one ends the
 * reading, so nothing behind it is checked.
 */
#include "app/app_options.h"

#include <fmt/core.h>

#include <cstdlib>

namespace app {
namespace {

constexpr const char* kUsage =
    "Usage: shellbay [--home DIR]\n"
    "A seaside merge game.\n"
    "\n"
    "  --home DIR   keep the save and the log in DIR (default: {})\n"
    "  --version    print the version and stop\n"
    "  --help       print this text and stop\n";

}  // namespace

std::string DefaultHome() {
  // A variable that is set but empty counts as unset; with neither of the two, the folder is
  // relative to the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/shellbay";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/shellbay";
  return ".shellbay";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  AppOptions options{.home = DefaultHome()};
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      return {.message = fmt::format(kUsage, DefaultHome())};
    }
    if (argument == "--version") {
      return {.message = fmt::format("shellbay {}\n", SHELLBAY_VERSION)};
    }
    if (argument == "--home") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        return {.message = "shellbay: --home needs a folder\n", .exitCode = 2};
      }
      // Steps over the value so that the loop does not read it as an argument; a repeated --home
      // replaces the earlier one.
      options.home = arguments[++i];
      continue;
    }
    return {.message = fmt::format("shellbay: unknown argument '{}'; try --help\n", argument), .exitCode = 2};
  }
  return {.options = options};
}

}  // namespace app
