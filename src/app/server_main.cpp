// shellbay-server: the local backend alone, so that several copies of the game can share its accounts.
#include <fmt/core.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "local_services/local_services.h"

namespace {

// A format string whose one {} takes DefaultData(); a literal brace added to this text would have
// to be doubled.
constexpr const char* kUsage =
    "Usage: shellbay-server [--data DIR] [--port N] [--socket-port N] [--config FILE] [--plots DIR]\n"
    "Runs the game's backend, push channel and story server on this machine.\n"
    "\n"
    "  --data DIR         keep the backend's data in DIR (default: {})\n"
    "  --port N           serve HTTP on port N (default: any free port)\n"
    "  --socket-port N    serve the push channel on port N (default: any free port)\n"
    "  --config FILE      the switches, calendar, gift codes and mails (default: the packaged file)\n"
    "  --plots DIR        the story scripts (default: the packaged ones)\n"
    "  --help             print this text and stop\n";

/// Beside the game's own data: $XDG_DATA_HOME/shellbay/server, or ~/.local/share/shellbay/server.
std::string DefaultData() {
  // Empty variables count as unset, and the last resort is a folder relative to the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/shellbay/server";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/shellbay/server";
  return ".shellbay-server";
}

struct ServerOptions {
  local_services::Options services;
  bool help = false;
};

/// Throws std::invalid_argument with the message to print.
ServerOptions Parse(const std::vector<std::string>& arguments) {
  ServerOptions options;
  options.services.dataDir = DefaultData();
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--help" || flag == "-h") {
      // Only noted, so the remaining arguments are still checked: `--help --port 0` ends with the
      // port's message and exit code 2, not with the help text.
      options.help = true;
      continue;
    }
    // Help is the only flag without a value, so one is required here before the flag's name is
    // looked at.
    if (i + 1 >= arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", flag));
    const std::string& value = arguments[++i];
    // Runs only for the two port flags, so folder and file names are never parsed as numbers. The
    // range is checked on the 64-bit number, before the cast could cut it down. 0 is refused;
    // leaving the flag out is how to get any free port.
    auto port = [&] {
      const std::optional<int64_t> number = engine::ParseInt(value);
      if (!number || *number < 1 || *number > 65535)
        throw std::invalid_argument(flag + " needs a port from 1 to 65535");
      return static_cast<int>(*number);
    };
    if (flag == "--data") {
      options.services.dataDir = value;
    } else if (flag == "--port") {
      options.services.httpPort = port();
    } else if (flag == "--socket-port") {
      options.services.socketPort = port();
    } else if (flag == "--config") {
      options.services.configFile = value;
    } else if (flag == "--plots") {
      options.services.plotDir = value;
    } else {
      throw std::invalid_argument(fmt::format("unknown argument '{}'; try --help", flag));
    }
  }
  return options;
}

// Set by the signal handler and read by the timer's callback. It is never reset, so a stop once
// asked for stays asked for.
std::atomic<bool> stopAsked = false;

void AskToStop(int) { stopAsked = true; }

}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  try {
    // Parsed before Qt or the services start, so a faulty argument or a call for help opens no
    // port and touches no data.
    options = Parse({argv + 1, argv + argc});
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "shellbay-server: {}\n", error.what());
    return 2;
  }
  if (options.help) {
    fmt::print(kUsage, DefaultData());
    return 0;
  }
  // Qt needs the application object before timers and the event loop can work. Standing outside
  // the try, it also outlives the services and the timer.
  QCoreApplication application(argc, argv);
  engine::SetConsoleLevel(engine::LogLevel::kInfo);
  try {
    local_services::Services services(options.services);
    const local_services::Addresses& address = services.Address();
    fmt::print(
        "shellbay-server: serving; start the game with\n"
        "  SHELLBAY_BACKEND={} SHELLBAY_SOCKET={} SHELLBAY_PLATFORM_SECRET={} shellbay\n",
        address.http, address.socket, address.guestSecret);
    // Output to a pipe or file is buffered and exec() below blocks, so without the flush a script
    // waiting for the addresses might see nothing until the server stops.
    std::fflush(stdout);
    // A signal that arrives between here and exec() is not lost: the flag stays set and the
    // timer's first tick finds it.
    std::signal(SIGINT, AskToStop);
    std::signal(SIGTERM, AskToStop);
    // A signal handler may only set a flag; the event loop looks at it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
      if (stopAsked) QCoreApplication::quit();
    });
    // The wait for a stop is at most about 200 ms on an idle loop: asked for 50 ms after one tick,
    // it is acted on some 150 ms later.
    watch.start(200);
    const int status = QCoreApplication::exec();
    fmt::print("shellbay-server: stopped\n");
    // quit() makes exec() return 0, so a stop by either signal counts as success for the calling
    // shell.
    return status;
  } catch (const local_services::StartError& error) {
    fmt::print(stderr, "shellbay-server: {}\n", error.what());
    return 1;
  }
}
