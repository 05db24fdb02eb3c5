// The push channel's websocket server, on a thread of its own: a game connects to "websocket/{memberId}?token={its
// login token}" and the backend sends it short messages (an order paid, a new mail, a login elsewhere). A connection
// without the member's own token is closed at once; each member keeps a few connections of its own, the newest.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace local_services {

class PushChannel {
 public:
  /// Whether `token` is the login token of `member`.
  using Admits = std::function<bool(int64_t member, const std::string& token)>;

  /// Listens on the loopback `port` (0: any). A connection is kept only when `admits` its member id and token.
  PushChannel(int port, Admits admits);
  ~PushChannel();
  PushChannel(const PushChannel&) = delete;
  PushChannel& operator=(const PushChannel&) = delete;

  int Port() const;
  /// Sends one text frame to the member's connections, or to all when `member` is 0, and returns once it is written.
  /// Returns how many connections it went to.
  int Send(int64_t member, const std::string& text);
  /// Pings received so far, for tests.
  int64_t Pings() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace local_services
