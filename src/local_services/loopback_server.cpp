#include "local_services/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

namespace local_services {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the connection waits for each part of a request, and for each part of an answer to leave; the deadline
/// cuts a request's wait shorter.
constexpr std::chrono::milliseconds kReadWait{3000};
constexpr std::chrono::milliseconds kWriteWait{5000};
/// How long an idle connection is kept open for the next request, and how many requests it may carry.
constexpr std::chrono::milliseconds kKeepAlive{1000};
constexpr int kRequestsPerConnection = 5;

/// Whether `sock` becomes ready for `events` within `wait`.
bool Ready(socket_t sock, short events, std::chrono::milliseconds wait) {
  pollfd one{.fd = sock, .events = events, .revents = 0};
  const auto until = Clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    const int got = poll(&one, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
    if (got > 0) return (one.revents & (events | POLLHUP | POLLERR)) != 0;
    if (got == 0 || errno != EINTR || Clock::now() >= until) return false;
  }
}

void Address(socket_t sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  const int done = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&address), &size)
                        : getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
  if (done != 0 || address.ss_family != AF_INET) return;
  const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
  std::array<char, INET_ADDRSTRLEN> text{};
  if (inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size())) ip = text.data();
  port = ntohs(v4->sin_port);
}

/// The stream of one request: reads are buffered and stop at the request's deadline.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t sock, Clock::time_point deadline) : sock(sock), deadline(deadline) {}

  bool is_readable() const override { return from < to || Ready(sock, POLLIN, ReadWait()); }

  bool is_writable() const override {
    if (!Ready(sock, POLLOUT, kWriteWait)) return false;
    // A peer that has gone leaves the socket readable with nothing to read.
    char byte = 0;
    return !Ready(sock, POLLIN, std::chrono::milliseconds(0)) || recv(sock, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
  }

  ssize_t read(char* ptr, size_t size) override {
    if (from < to) {
      const size_t n = std::min(size, to - from);
      std::memcpy(ptr, buffer.data() + from, n);
      from += n;
      return static_cast<ssize_t>(n);
    }
    if (!Ready(sock, POLLIN, ReadWait())) {
      late = true;
      return -1;
    }
    if (size >= buffer.size()) return Receive(ptr, size);
    const ssize_t got = Receive(buffer.data(), buffer.size());
    if (got <= 0) return got;
    from = 0;
    to = static_cast<size_t>(got);
    return read(ptr, size);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    for (;;) {
      const ssize_t sent = send(sock, ptr, size, MSG_NOSIGNAL);
      if (sent >= 0 || errno != EINTR) return sent;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(sock, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(sock, false, ip, port); }
  socket_t socket() const override { return sock; }

  /// Whether a read ended for want of bytes: the request came too slowly, and the connection is not kept.
  bool Late() const { return late; }

 private:
  /// The wait for the next bytes: the read time-out, or what is left of the deadline.
  std::chrono::milliseconds ReadWait() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), kReadWait);
  }

  ssize_t Receive(char* into, size_t size) {
    for (;;) {
      const ssize_t got = recv(sock, into, size, 0);
      if (got >= 0 || errno != EINTR) return got;
    }
  }

  socket_t sock;
  Clock::time_point deadline;
  std::array<char, 4096> buffer{};
  size_t from = 0;
  size_t to = 0;
  bool late = false;
};

}  // namespace

bool LoopbackServer::WidenBacklog() { return ::listen(svr_sock_, kListenBacklog) == 0; }

bool LoopbackServer::process_and_close_socket(socket_t sock) {
  bool kept = false;
  for (int left = kRequestsPerConnection; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
    // An idle connection waits this long for its next request, and the request's deadline starts when it begins.
    if (!Ready(sock, POLLIN, kKeepAlive)) break;
    DeadlineStream stream(sock, Clock::now() + kRequestDeadline);
    bool closed = false;
    kept = process_request(stream, left == 1, closed, nullptr);
    if (!kept || closed || stream.Late()) break;
  }
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return kept;
}

}  // namespace local_services
