/*
 * Runs the engine's socket against a Qt echo server that lives on the same thread, so neither side
 * moves unless the test steps frames. Each test opens a URL, waits with FramesUntil for a state,
 * and then compares the complete list of events that the recorder gathered. Comparing whole lists
 * catches an event that is missing, repeated or out of order. The server's own counts show which
 * attempts really reached it.
 */
#include "engine/net/websocket.h"

#include <gtest/gtest.h>

#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <string>
#include <vector>

#include "net_fixture.h"

namespace engine {
namespace {

using testing::EnsureQtApp;
using testing::FramesUntil;

/// A loopback server on the test's own thread: it echoes text, and closes on "bye".
class EchoSocketServer {
 public:
  // Listening without naming a port lets the system pick a free one, which Url reads back. The
  // handlers run from Qt's event loop, so they need no lock against the test.
  EchoSocketServer() : server("test", QWebSocketServer::NonSecureMode) {
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      // Takes every waiting connection until the queue gives null, as one signal may find several.
      while (QWebSocket* peer = server.nextPendingConnection()) {
        ++connections;
        paths.push_back(peer->requestUrl().path().toStdString());
        QObject::connect(peer, &QWebSocket::textMessageReceived, peer, [this, peer](const QString& text) {
          received.push_back(text.toStdString());
          if (text == "bye") {
            peer->close();
          } else {
            peer->sendTextMessage("echo:" + text);
          }
        });
        // Deletion waits for the event loop, because the peer is still emitting its signal at this
        // point.
        QObject::connect(peer, &QWebSocket::disconnected, peer, &QObject::deleteLater);
      }
    });
  }

  std::string Url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(server.serverPort()) + path;
  }

  int connections = 0;
  std::vector<std::string> paths;
  std::vector<std::string> received;

 private:
  // Declared last, so it is destroyed first, while the lists that its handlers write to still
  // exist.
  QWebSocketServer server;
};

/// What a socket raised, in order.
struct Recorder : Owner {
  // Every handler is added under this recorder as owner. The failure's text is dropped, so
  // expected lists hold whatever its wording.
  explicit Recorder(WebSocket& socket) {
    socket.opened.Add(this, [this] { seen.push_back("opened"); });
    socket.message.Add(this, [this](const std::string& text) { seen.push_back("message " + text); });
    socket.closed.Add(this, [this] { seen.push_back("closed"); });
    socket.failed.Add(this, [this](const std::string&) { seen.push_back("failed"); });
  }
  bool Saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }
  std::vector<std::string> seen;
};

class WebSocketTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApp(); }
  EchoSocketServer server;
  WebSocket socket;
  // Needs the socket built before it, and is destroyed before the socket it listens to.
  Recorder recorder{socket};
};

TEST_F(WebSocketTest, OpensTalksClosesAndOpensAgain) {
  EXPECT_EQ(socket.GetState(), WebSocket::State::kClosed);
  EXPECT_FALSE(socket.Send("early")) << "nothing is sent before the socket is open";

  // The second round reopens the same socket, so anything left over from the first close would
  // show in its events.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    recorder.seen.clear();
    socket.Open(server.Url("/websocket/42"));
    EXPECT_EQ(socket.GetState(), WebSocket::State::kConnecting);
    ASSERT_TRUE(FramesUntil([&] { return socket.GetState() == WebSocket::State::kOpen; }));
    EXPECT_TRUE(socket.Send(R"({"type":"ping"})"));
    // Waits for both "opened" and the echo; closing earlier could lose the answer.
    ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() >= 2; }));

    socket.Close();
    // Closing is not immediate: the state stays at kClosing until later frames let the peer
    // answer.
    EXPECT_EQ(socket.GetState(), WebSocket::State::kClosing);
    ASSERT_TRUE(FramesUntil([&] { return socket.GetState() == WebSocket::State::kClosed; }));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"opened", R"(message echo:{"type":"ping"})", "closed"}));
  }
  EXPECT_EQ(server.connections, 2);
  EXPECT_EQ(server.paths, (std::vector<std::string>{"/websocket/42", "/websocket/42"}));
}

TEST_F(WebSocketTest, APeerThatHangsUpEndsTheAttemptOnce) {
  socket.Open(server.Url("/websocket/7"));
  ASSERT_TRUE(FramesUntil([&] { return socket.GetState() == WebSocket::State::kOpen; }));
  socket.Send("bye");
  ASSERT_TRUE(FramesUntil([&] { return socket.GetState() == WebSocket::State::kClosed; }));
  // Extra frames after the close give a second "closed" the time to turn up.
  for (int i = 0; i < 5; ++i) testing::Frame();
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_FALSE(socket.Send("after"));
}

TEST_F(WebSocketTest, AFailedOrAbandonedAttemptRaisesClosedOnceAndNeverOpens) {
  // One attempt and the events it must raise: a failure gives "failed" and then "closed", while a
  // close by the caller gives "closed" alone.
  struct Case {
    const char* what;
    std::string url;
    bool closeAtOnce;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"plain text off the machine", "ws://example.com/websocket/1", false, {"failed", "closed"}},
      {"not a socket address", "http://127.0.0.1/websocket/1", false, {"failed", "closed"}},
      {"nobody listens", "ws://127.0.0.1:" + std::to_string(testing::FreePort()) + "/x", false, {"failed", "closed"}},
      {"closed before it left", server.Url("/websocket/1"), true, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder outlives each case, so the previous case's events must go first.
    recorder.seen.clear();
    socket.Open(c.url);
    if (c.closeAtOnce) socket.Close();
    ASSERT_TRUE(FramesUntil([&] { return socket.GetState() == WebSocket::State::kClosed; }, 12000));
    for (int i = 0; i < 5; ++i) testing::Frame();
    EXPECT_EQ(recorder.seen, c.expected);
  }
  // The last case used this server's real address, so the count also proves that closing straight
  // after opening kept the connection from being made.
  EXPECT_EQ(server.connections, 0);
}

}  // namespace
}  // namespace engine
