// shellbay: the game in a window.
#include <fmt/core.h>

#include <cstdio>

#include "app/app_options.h"
#include "app/game_session.h"
#include "engine/base/log.h"
#include "engine/storage/stored_settings.h"
#include "local_services/local_services.h"

int main(int argc, char** argv) {
  // Starts past argv[0], the program's name, which the parser would refuse as an unknown argument.
  const app::ParsedOptions parsed = app::ParseOptions({argv + 1, argv + argc});
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exitCode ? stderr : stdout);
    return parsed.exitCode;
  }
  // The display is checked before a session exists, so a start without one creates no home folder
  // and takes no save lock.
  engine::InitGraphics(engine::Display::kWindow);
  if (!engine::HasDisplay()) {
    std::fputs("shellbay: no display here; start it from a desktop session, or under xvfb-run.\n", stderr);
    return 1;
  }
  try {
    // Built inside the try because the constructor itself throws when the save is locked or the
    // services cannot start.
    app::GameSession session({.home = parsed.options->home, .display = engine::Display::kWindow});
    session.Begin();
    session.Host().Run();
  } catch (const engine::StorageError& error) {
    fmt::print(stderr, "shellbay: {}\n", error.what());
    return 1;
  } catch (const local_services::StartError& error) {
    fmt::print(stderr, "shellbay: the local backend cannot start: {}\n", error.what());
    return 1;
  }
  return 0;
}
