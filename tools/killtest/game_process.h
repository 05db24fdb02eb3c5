// One playtest process for killtest, fed a command a line and killed with SIGKILL when the test says so.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json/json.h"

namespace killtest {

/// What a kill left wrong, or a game that could not be driven.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Game {
 public:
  /// `zone`: the time zone that the game's local clock runs in.
  Game(const std::string& program, const std::filesystem::path& home, uint64_t seed, const std::string& zone = "UTC");
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Send(const std::string& line);
  /// The answer to the oldest command sent.
  Json Answer();
  /// The answer's value; an answer that is not ok is a fault when the game logged an error, else none.
  std::optional<Json> Try(const std::string& line);
  /// The answer's value; any answer that is not ok is a fault.
  Json Must(const std::string& line);

  void Kill();
  /// Ends the process by its own quit, which must exit cleanly.
  void Quit();

 private:
  std::string Reap();

  pid_t pid = -1;
  int toGame = -1;
  int fromGame = -1;
  std::string buffer;
};

}  // namespace killtest
