// The game's outside world, on this machine: the backend with its push channel, the story server and the platform
// behind the SDK stand-ins. They answer on threads of their own and keep their data in SQLite, so a second copy of
// the game, or a later run, finds the same members, saves, orders and mail.
//
//   local_services::Services services({.dataDir = home + "/backend"});
//   std::string base = services.Address().http;  // "http://127.0.0.1:PORT/"
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/json/json.h"

namespace local_services {

struct Options {
  /// Holds the database and the platform's guest secret; created when missing, and only the player's (mode 0700, its
  /// files 0600).
  std::string dataDir;
  /// The switches, calendar, gift codes and mails (docs/local_backend.md). Empty: the packaged
  /// assets/config/local_backend.json.
  std::string configFile;
  /// The story scripts, served under "Resources/plot/". Empty: the packaged assets/plots.
  std::string plotDir;
  /// Avatar pictures, served under "Resources/avatar/"; empty serves none.
  std::string avatarDir;
  /// Loopback only; 0 takes a free port.
  int httpPort = 0;
  int socketPort = 0;
  /// Unix milliseconds; called on the services' threads. Empty: the real time.
  std::function<int64_t()> clock;
};

struct Addresses {
  std::string http;    ///< The backend and the story server: "http://127.0.0.1:PORT/".
  std::string socket;  ///< The push channel: "ws://127.0.0.1:PORT/websocket/".
  /// The file, readable by the player's user alone, whose secret the channel SDK stand-in shows to get the
  /// platform's guest account ("POST /platform/guest").
  std::string guestSecret;
};

/// A refused start: a port in use, a database or configuration that cannot be read.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Services {
 public:
  /// Starts serving at once. Needs the process's Qt application object.
  explicit Services(Options options);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  const Addresses& Address() const;

  // ---- Steering, for tests and the playtest shell ----

  /// Applies each member of `commands`: "switches", "calendar", "mail", "unpushed", "pay", "ad", "push", "faults",
  /// "goods" (docs/local_backend.md). Throws std::invalid_argument on an unknown or malformed command, changing
  /// nothing.
  void Steer(const engine::Json& commands);
  /// The requests since the last call: [{"method", "path", "authorised", "body"}].
  engine::Json TakeRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

/// The packaged configuration file and story folder, found beside the program.
std::string PackagedConfigFile();
std::string PackagedPlotDir();

}  // namespace local_services
