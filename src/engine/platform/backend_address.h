// Where the game's outside world answers: set by the session before the first run, read by the game's client.
#pragma once

#include <string>

namespace engine {

struct BackendAddress {
  /// The backend's base, ending in "/": "https://host/" or, on this machine, "http://127.0.0.1:PORT/". The API paths
  /// ("mini-game/api/client/...") follow it; so do the story scripts ("Resources/plot/...").
  std::string http;
  /// The analytics and change-log base; the same as `http` unless set apart.
  std::string log;
  /// The push channel's base, to which the member id (and the login token, as the query "token") is added:
  /// "wss://host/websocket/".
  std::string socket;
};

/// Empty members until the session has set them.
const BackendAddress& GetBackendAddress();
void SetBackendAddress(BackendAddress address);

}  // namespace engine
