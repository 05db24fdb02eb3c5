// The library's HTTP server with the limits that a server on a shared machine needs: a long queue of new connections,
// and a deadline for reading each request whole, so that a client that trickles its headers a byte at a time holds a
// worker no longer than one that sends nothing. Private to local_services.
#pragma once

#include <httplib.h>

#include <chrono>

namespace local_services {

class LoopbackServer final : public httplib::Server {
 public:
  /// The time that a request may take to arrive, from its first byte to its last (headers and body).
  static constexpr std::chrono::seconds kRequestDeadline{5};
  /// New connections that the kernel holds until the server takes them.
  static constexpr int kListenBacklog = 256;

  /// Listens again with the longer queue; Linux keeps the socket and changes the length. Call after binding.
  bool WidenBacklog();

 private:
  /// One connection, up to the library's number of requests kept alive, each read within its deadline.
  bool process_and_close_socket(socket_t sock) override;
};

}  // namespace local_services
