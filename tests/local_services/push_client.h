// A game's end of the push channel, on the test's thread.
#pragma once

#include <QWebSocket>
#include <string>
#include <vector>

#include "backend_fixture.h"

namespace local_services::testing {

class PushClient {
 public:
  /// Opens "websocket/{member}?token={token}", as the game does; an empty token leaves the query out.
  PushClient(const std::string& socketBase, int64_t member, const std::string& token) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { received.push_back(engine::Json::Parse(text.toStdString())); });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
    socket.open(
        QUrl(QString::fromStdString(socketBase + std::to_string(member) + (token.empty() ? "" : "?token=" + token))));
    opened = PumpUntil([this] { return socket.state() == QAbstractSocket::ConnectedState || closed; }) &&
             socket.state() == QAbstractSocket::ConnectedState;
  }

  /// The types of the messages that arrive within a short while.
  std::vector<std::string> Types(size_t atLeast) {
    PumpUntil([&] { return received.size() >= atLeast; }, 2000);
    std::vector<std::string> types;
    for (const engine::Json& message : received) types.push_back(message["type"].String());
    return types;
  }

  QWebSocket socket;
  std::vector<engine::Json> received;
  bool opened = false;
  bool closed = false;
};

}  // namespace local_services::testing
