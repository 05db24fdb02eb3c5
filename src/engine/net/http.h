// Asynchronous HTTP. A request leaves at the end of the frame that made it, after the frame's commit, and its answer
// arrives on a later frame, on the game's thread. Every request ends exactly once: answered, failed or timed out.
//
//   engine::HttpRequest request{.method = "POST", .url = base + "order", .body = body.DumpIndented()};
//   engine::HttpCall call = engine::SendHttp(request);
//   co_await engine::Answered(call);
//   if (call.Response().Ok()) ...
//
// https is verified against the system's certificates. Plain http is allowed only to a loopback address; any other is
// refused as a failure.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/scope.h"
#include "engine/motion/routine.h"

namespace engine {

struct HttpFile {
  std::string field;     ///< The form field, "file".
  std::string fileName;  ///< "read_config.json".
  std::string contentType = "application/octet-stream";
  std::string data;
};

struct HttpRequest {
  std::string method = "GET";  ///< GET, PUT, POST or DELETE.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string contentType = "application/json";
  /// Sent as a multipart form in place of `body`.
  std::optional<HttpFile> file;
  /// Real milliseconds; 0 or less takes the default, so that no request waits for good.
  int timeoutMs = 10000;
};

struct HttpResponse {
  /// 0 when no answer came: refused, dropped, timed out or not allowed.
  int status = 0;
  std::string body;
  /// Why there was no answer, for the log; never holds a header's value.
  std::string error;
  bool Ok() const { return status >= 200 && status < 300; }
};

/// A shared handle to one request in flight.
class HttpCall {
 public:
  HttpCall() = default;
  bool Valid() const { return state != nullptr; }
  bool Done() const;
  /// Empty until `Done`.
  const HttpResponse& Response() const;

 private:
  friend struct HttpState;
  struct State;
  explicit HttpCall(std::shared_ptr<State> state) : state(std::move(state)) {}
  std::shared_ptr<State> state;
};

HttpCall SendHttp(HttpRequest request);
/// The same, with `done` called once with the answer unless `owner` has ended.
void SendHttp(Scope owner, HttpRequest request, std::function<void(const HttpResponse&)> done);
/// A routine's wait for the answer.
Wait Answered(HttpCall call);

/// Requests not yet answered; the stepped clock waits for them to settle.
int HttpInFlight();

/// Whether the address is http(s)/ws(s) and, for the plain schemes, names a loopback host.
bool IsAllowedAddress(std::string_view url);

}  // namespace engine
