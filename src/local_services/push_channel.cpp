// Everything Qt owns here lives on the channel's thread; callers reach it through blocking queued calls, so a message
// has left when `Send` returns, which keeps stepped test runs exact.
#include "local_services/push_channel.h"

#include <QRegularExpression>
#include <QThread>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <atomic>
#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "local_services/local_services.h"

namespace local_services {
namespace {

/// A ping is a few dozen bytes; anything much larger is not a client of ours.
constexpr qint64 kMaxIncomingBytes = 16 << 10;
constexpr int kMaxConnections = 64;
/// A game that reconnects may briefly hold two; the oldest goes when a member opens more.
constexpr size_t kConnectionsPerMember = 4;
/// A connection that has not finished its handshake by then is dropped.
constexpr int kHandshakeMs = 3000;

}  // namespace

struct PushChannel::Impl {
  QThread thread;
  QObject* context = nullptr;  // Lives on `thread`.
  QWebSocketServer* server = nullptr;
  std::multimap<int64_t, QWebSocket*> peers;
  Admits admits;
  std::atomic<int64_t> pings = 0;
  int port = 0;

  template <class Work>
  void OnThread(Work work) {
    QMetaObject::invokeMethod(context, work, Qt::BlockingQueuedConnection);
  }

  void Accept() {
    while (QWebSocket* peer = server->nextPendingConnection()) {
      static const QRegularExpression kPath("^/websocket/([0-9]{1,18})$");
      const QUrl url = peer->requestUrl();
      const QRegularExpressionMatch match = kPath.match(url.path());
      const int64_t member = match.hasMatch() ? match.captured(1).toLongLong() : 0;
      const std::string token = QUrlQuery(url).queryItemValue("token", QUrl::FullyDecoded).toStdString();
      if (member == 0 || token.empty() || !admits(member, token)) {
        // The log names the path only: the address's query holds the token.
        engine::LogInfo("push channel: refused a connection to {}", url.path().left(80).toStdString());
        Refuse(peer);
        continue;
      }
      // The member's oldest connection makes room for its newest; others' connections cannot take the member's room.
      const auto [first, last] = peers.equal_range(member);
      if (static_cast<size_t>(std::distance(first, last)) >= kConnectionsPerMember) Drop(first->second);
      if (peers.size() >= kMaxConnections) {
        engine::LogInfo("push channel: refused a connection, {} are open", peers.size());
        Refuse(peer);
        continue;
      }
      peer->setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
      peers.emplace(member, peer);
      QObject::connect(peer, &QWebSocket::textMessageReceived, peer, [this, member](const QString& text) {
        const engine::Json message = engine::Json::TryParse(text.toStdString());
        if (message["type"].String() == "ping" && message["member_id"].String() == std::to_string(member)) ++pings;
      });
      QObject::connect(peer, &QWebSocket::disconnected, peer, [this, peer] { Drop(peer); });
    }
  }

  static void Refuse(QWebSocket* peer) {
    peer->close(QWebSocketProtocol::CloseCodePolicyViolated);
    peer->deleteLater();
  }

  /// Forgets the connection and ends it.
  void Drop(QWebSocket* peer) {
    std::erase_if(peers, [peer](const auto& entry) { return entry.second == peer; });
    peer->disconnect();
    peer->close(QWebSocketProtocol::CloseCodeNormal);
    peer->deleteLater();
  }
};

PushChannel::PushChannel(int port, Admits admits) : impl(std::make_unique<Impl>()) {
  impl->admits = std::move(admits);
  impl->thread.setObjectName("push channel");
  impl->context = new QObject();
  impl->context->moveToThread(&impl->thread);
  impl->thread.start();
  bool listening = false;
  QString why;
  impl->OnThread([&] {
    impl->server = new QWebSocketServer("shellbay", QWebSocketServer::NonSecureMode, impl->context);
    impl->server->setMaxPendingConnections(8);
    impl->server->setHandshakeTimeout(kHandshakeMs);
    listening = impl->server->listen(QHostAddress::LocalHost, static_cast<quint16>(port));
    why = impl->server->errorString();
    impl->port = impl->server->serverPort();
    QObject::connect(impl->server, &QWebSocketServer::newConnection, impl->context, [this] { impl->Accept(); });
  });
  if (!listening) {
    impl->OnThread([&] { delete impl->server; });
    impl->thread.quit();
    impl->thread.wait();
    delete impl->context;
    throw StartError("the push channel cannot listen on port " + std::to_string(port) + ": " + why.toStdString());
  }
}

PushChannel::~PushChannel() {
  impl->OnThread([this] {
    for (const auto& [member, peer] : impl->peers) {
      peer->disconnect();
      peer->abort();
      delete peer;
    }
    impl->peers.clear();
    delete impl->server;
  });
  impl->thread.quit();
  impl->thread.wait();
  delete impl->context;
}

int PushChannel::Port() const { return impl->port; }

int PushChannel::Send(int64_t member, const std::string& text) {
  int sent = 0;
  impl->OnThread([&] {
    for (const auto& [owner, peer] : impl->peers) {
      if (member != 0 && owner != member) continue;
      peer->sendTextMessage(QString::fromStdString(text));
      peer->flush();
      ++sent;
    }
  });
  return sent;
}

int64_t PushChannel::Pings() const { return impl->pings; }

}  // namespace local_services
