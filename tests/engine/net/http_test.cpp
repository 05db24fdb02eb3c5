/*
 * Sends real requests to a small server on the loopback address and checks what reaches it and
 * what comes back. A request waits for a frame to send it, and its answer is handed over on a
 * later frame, so a test must step frames to see one. Results come through an HttpCall that is
 * polled or a callback tied to an Owner. The server is new for each test, so its hit count shows
 * which of that test's requests arrived. The address rule is tested by itself, with no server.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/scope.h"
#include "net_fixture.h"

namespace engine {
namespace {

using testing::EnsureQtApp;
using testing::Frame;
using testing::FramesUntil;
using testing::PumpQt;

// Sent as the Authorization value and then searched for in the error texts, so it must be unlike
// anything an error would contain by itself.
constexpr char kToken[] = "token-7f3a9c-do-not-show";

/// A loopback server that echoes what it was sent.
class EchoServer {
 public:
  EchoServer() {
    auto echo = [this](const httplib::Request& request, httplib::Response& response) {
      ++hits;
      // The reply is method|Authorization|Content-Type|body, and an absent header leaves its place
      // empty. 19 characters are exactly multipart/form-data, which cuts off the boundary that
      // follows it.
      std::string text = request.method + "|" + request.get_header_value("Authorization") + "|" +
                         request.get_header_value("Content-Type").substr(0, 19) + "|";
      if (request.has_file("file")) {
        const auto file = request.get_file_value("file");
        text += file.filename + ":" + file.content;
      } else {
        text += request.body;
      }
      response.set_content(text, "text/plain");
    };
    server.Get("/echo", echo);
    server.Post("/echo", echo);
    server.Put("/echo", echo);
    server.Delete("/echo", echo);
    server.Get("/fail", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      response.status = 500;
      response.set_content(R"({"code":500})", "application/json");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      // Up to 2 s in 40 naps of 50 ms, which outlasts the time-outs used below. Looking at
      // `stopping` before each nap keeps the destructor from waiting out the rest.
      for (int i = 0; i < 40 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      response.set_content("late", "text/plain");
    });
    // One request a connection, so that stopping need not wait for an idle client to go.
    server.set_keep_alive_max_count(1);
    // Sends its status and headers, then hangs up halfway through the body.
    server.Get("/cut", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      // 100 bytes are promised and 8 are sent; returning false then breaks off the answer.
      response.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(R"({"code":)", 8);
        return false;
      });
    });
    // The system picks the port, and it is known before the thread starts, so Url works as soon as
    // the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~EchoServer() {
    // The flag goes first to release a /slow handler, then stop ends the listening that the thread
    // is in, so that join can return. Destroying a thread that is not joined would end the
    // process.
    stopping = true;
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Atomic because the handlers count on the server's threads while the test reads.
  std::atomic<int> hits = 0;

 private:
  httplib::Server server;
  std::atomic<bool> stopping = false;
  int port = 0;
  std::thread thread;
};

class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApp(); }
  EchoServer server;
};

/// Sends `request` and steps frames until it has been answered.
HttpResponse Fetch(HttpRequest request) {
  HttpCall call = SendHttp(std::move(request));
  EXPECT_TRUE(FramesUntil([&] { return call.Done(); }, 8000));
  return call.Response();
}

TEST_F(HttpTest, EachMethodAndBodyReachesTheServer) {
  struct Case {
    HttpRequest request;
    std::string expected;
  };
  // The length is given because the third byte is zero: without it the string would end after two
  // bytes and the upload would no longer cover binary data.
  const std::string binary("\x1f\x8b\x00\x01 gz", 7);
  const Case cases[] = {
      {{.method = "GET", .url = server.Url("/echo"), .headers = {{"Authorization", kToken}}},
       std::string("GET|") + kToken + "||"},
      {{.method = "POST", .url = server.Url("/echo"), .body = R"({"a": 1})"}, R"(POST||application/json|{"a": 1})"},
      {{.method = "POST", .url = server.Url("/echo")}, "POST||application/json|"},
      {{.method = "PUT", .url = server.Url("/echo"), .body = R"({"id": 5})"}, R"(PUT||application/json|{"id": 5})"},
      {{.method = "DELETE", .url = server.Url("/echo")}, "DELETE|||"},
      {{.method = "POST",
        .url = server.Url("/echo"),
        .file = HttpFile{.field = "file", .fileName = "read_config.json", .data = binary}},
       "POST||multipart/form-data|read_config.json:" + binary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.method + " " + c.expected);
    const HttpResponse response = Fetch(c.request);
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, c.expected);
    EXPECT_EQ(response.error, "");
  }
}

TEST_F(HttpTest, LeavesAtTheSendStepAndArrivesOnALaterFrame) {
  HttpCall call = SendHttp({.url = server.Url("/echo")});
  PumpQt(100);
  EXPECT_EQ(server.hits, 0) << "nothing leaves before the frame's send step";

  AdvanceFrame();
  EXPECT_FALSE(call.Done()) << "an answer never reaches the game in the frame that sent it";
  ASSERT_TRUE(FramesUntil([&] { return call.Done(); }));
  EXPECT_EQ(server.hits, 1);
  EXPECT_EQ(call.Response().status, 200);
}

TEST_F(HttpTest, EveryFailureEndsTheRequestOnceAndNeverShowsAHeader) {
  const int closedPort = testing::FreePort();
  // A status of 0 stands for no complete answer, whatever the cause. A 500 is a complete one and
  // keeps its number, yet is not Ok.
  struct Case {
    const char* what;
    HttpRequest request;
    int status;
    const char* errorHas;
  };
  const Case cases[] = {
      {"refused", {.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/echo"}, 0, "refused"},
      {"server error", {.url = server.Url("/fail")}, 500, "HTTP 500"},
      {"time-out", {.url = server.Url("/slow"), .timeoutMs = 300}, 0, "no answer within 300 ms"},
      {"cut off after the headers", {.url = server.Url("/cut")}, 0, ""},
      {"plain text off the machine", {.url = "http://example.com/echo"}, 0, "not allowed"},
      {"no scheme", {.url = "ftp://127.0.0.1/echo"}, 0, "not allowed"},
      {"header with a line break",
       {.url = server.Url("/echo"), .headers = {{"X-Extra", "a\r\nInjected: 1"}}},
       0,
       "malformed"},
      {"unknown method", {.method = "PATCH", .url = server.Url("/echo")}, 0, "not supported"},
  };
  // A copy, so that the token can be added to the headers of each case.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.request.headers.push_back({"Authorization", kToken});
    int calls = 0;
    HttpResponse seen;
    // Declared after the variables the callback captures, so it is destroyed before them and a
    // late answer finds its owner ended.
    Owner owner;
    SendHttp(&owner, c.request, [&](const HttpResponse& response) {
      ++calls;
      seen = response;
    });
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }, 8000));
    // Further frames, so that a second call would show up in the count.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.status, c.status);
    EXPECT_FALSE(seen.Ok());
    EXPECT_NE(seen.error.find(c.errorHas), std::string::npos) << seen.error;
    EXPECT_EQ(seen.error.find(kToken), std::string::npos) << seen.error;
    EXPECT_EQ(seen.error.find("Injected"), std::string::npos) << seen.error;
    EXPECT_EQ(HttpInFlight(), 0);
  }
  // The line break and PATCH cases point at the live /echo, so either would raise this count if it
  // were sent.
  EXPECT_EQ(server.hits, 3) << "only the 500, the time-out and the cut answer reached the server";
}

TEST_F(HttpTest, AnEndedOwnerHearsNothingButTheRequestStillEnds) {
  int calls = 0;
  {
    Owner owner;
    SendHttp(&owner, {.url = server.Url("/echo")}, [&](const HttpResponse&) { ++calls; });
    // One frame, so that the request is sent while its owner still lives.
    Frame();
  }
  ASSERT_TRUE(FramesUntil([&] { return server.hits == 1 && HttpInFlight() == 0; }));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(calls, 0);
}

// Last, since the stepped clock stays on for the rest of the process; the tests above hold under either clock.
TEST_F(HttpTest, OnTheSteppedClockEveryAnswerArrivesOnTheNextFrame) {
  UseSteppedClock(1803967200);
  for (int round = 0; round < 3; ++round) {
    HttpCall fast = SendHttp({.url = server.Url("/echo")});
    // 150, 200 and 250 ms, all short of the 2 s of /slow: the real waiting differs by round, but
    // the frame on which both answers arrive does not.
    HttpCall slow = SendHttp({.url = server.Url("/slow"), .timeoutMs = 150 + 50 * round});
    AdvanceFrame();
    EXPECT_EQ(HttpInFlight(), 0) << "the settle step waited for both";
    EXPECT_FALSE(fast.Done());
    AdvanceFrame();
    EXPECT_TRUE(fast.Done());
    EXPECT_TRUE(slow.Done());
    EXPECT_EQ(fast.Response().status, 200);
    EXPECT_EQ(slow.Response().status, 0) << "timed out";
  }
}

TEST(AllowedAddress, PlainTextOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://api.example.com/mini-game/", true},
      {"wss://api.example.com/websocket/1", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://127.4.5.6/x", true},
      {"http://localhost:9/x", true},
      {"ws://[::1]:7000/websocket/1", true},
      {"http://example.com/x", false},
      {"ws://192.168.1.2/x", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://127.0.0.1@example.com/x", false},
      {"file:///etc/passwd", false},
      {"ftp://127.0.0.1/x", false},
      {"127.0.0.1:80", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAllowedAddress(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace engine
