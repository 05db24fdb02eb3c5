// The socket lives on the game's thread. What Qt reports between frames is queued and raised at the next frame's
// delivery step; opening, sending and closing happen at the frame's send step, after its commit. Every attempt that
// `Open` makes ends with exactly one `closed`, after `failed` when it failed. On the stepped clock the settle step
// waits until a connection, a close or a send in progress has ended, and takes in what has already arrived.
#include "engine/net/websocket.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <vector>

#include "engine/base/log.h"
#include "engine/motion/clock.h"
#include "engine/net/http.h"
#include "engine/net/pump.h"

namespace engine {

namespace {

constexpr int kConnectTimeoutMs = 10000;
constexpr qint64 kMaxMessageBytes = 1 << 20;

/// One thing that Qt reported, waiting for the next delivery step.
struct Report {
  enum Kind { kOpened, kMessage, kFailed, kClosed } kind;
  std::string text;
};

/// The address as the log may show it: without its query, which may hold a token.
std::string Shown(const std::string& address) { return address.substr(0, address.find('?')); }

}  // namespace

struct WebSocket::Impl {
  explicit Impl(WebSocket* outer) : outer(outer) {
    On(Phase::kSend).Add(&owner, [this] { SendStep(); });
    On(Phase::kDeliver).Add(&owner, [this] { DeliverStep(); });
    On(Phase::kSettle).Add(&owner, [this] { SettleStep(); });
  }

  ~Impl() { DropSocket(); }

  void DropSocket() {
    if (!socket) return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
  }

  // ---- Qt's side, between frames ----

  void Note(int forAttempt, Report report) {
    if (forAttempt != attempt || closeReported) return;
    if (report.kind == Report::kClosed) closeReported = true;
    reports.push_back(std::move(report));
  }

  void Connect(const std::string& address) {
    const int current = attempt;
    if (!(address.starts_with("ws://") || address.starts_with("wss://")) || !IsAllowedAddress(address)) {
      Note(current, Report{Report::kFailed, fmt::format("{}: the address is not allowed", Shown(address))});
      Note(current, Report{Report::kClosed});
      return;
    }
    socket = new QWebSocket();
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    QWebSocket* s = socket;
    // Qt may still run a queued call after the socket was given up; `alive` tells whether this side still exists.
    const Scope alive(&owner);
    auto note = [this, alive, current](Report report) {
      if (alive.Alive()) Note(current, std::move(report));
    };
    QObject::connect(s, &QWebSocket::connected, s, [note] { note(Report{Report::kOpened}); });
    QObject::connect(s, &QWebSocket::textMessageReceived, s, [note](const QString& text) {
      note(Report{Report::kMessage, text.toStdString()});
    });
    QObject::connect(s, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), s,
                     [note, s, shown = Shown(address)](QAbstractSocket::SocketError) {
                       note(Report{Report::kFailed, fmt::format("{}: {}", shown, s->errorString().toStdString())});
                     });
    QObject::connect(s, &QWebSocket::stateChanged, s, [note, s](QAbstractSocket::SocketState now) {
      // Queued, so that the error which Qt raises next to the change is noted first.
      if (now == QAbstractSocket::UnconnectedState) {
        QMetaObject::invokeMethod(
            s, [note] { note(Report{Report::kClosed}); }, Qt::QueuedConnection);
      }
    });
    QTimer::singleShot(kConnectTimeoutMs, s, [note, s, shown = Shown(address)] {
      if (s->state() == QAbstractSocket::ConnectedState) return;
      note(Report{Report::kFailed, fmt::format("{}: no connection within {} ms", shown, kConnectTimeoutMs)});
      note(Report{Report::kClosed});
      s->abort();
    });
    s->open(QNetworkRequest(QUrl(QString::fromStdString(address), QUrl::StrictMode)));
  }

  // ---- The game's side ----

  void SendStep() {
    if (pendingOpen) {
      pendingOpen = false;
      Connect(url);
    }
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
      for (const std::string& text : outbox) socket->sendTextMessage(QString::fromStdString(text));
    }
    outbox.clear();
    if (pendingClose) {
      pendingClose = false;
      if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        socket->close();
      } else {
        // Not connected yet: nothing to say goodbye to.
        Note(attempt, Report{Report::kClosed});
        DropSocket();
      }
    }
  }

  void SettleStep() {
    const auto busy = [this] {
      if (!socket) return false;
      const QAbstractSocket::SocketState now = socket->state();
      return now == QAbstractSocket::HostLookupState || now == QAbstractSocket::ConnectingState ||
             now == QAbstractSocket::ClosingState || socket->bytesToWrite() > 0;
    };
    net::PumpWhile(busy, kConnectTimeoutMs + 1000);
    // What the peer sent before this frame is read now, and raised at the next frame.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  void DeliverStep() {
    std::vector<Report> now;
    now.swap(reports);
    const Scope alive(&owner);
    for (const Report& report : now) {
      if (!alive.Alive()) return;  // A handler destroyed the socket.
      switch (report.kind) {
        case Report::kOpened:
          if (state != State::kConnecting) break;  // Closed again before it opened.
          state = State::kOpen;
          outer->opened.Raise();
          break;
        case Report::kMessage:
          outer->message.Raise(report.text);
          break;
        case Report::kFailed:
          LogWarning("websocket: {}", report.text);
          outer->failed.Raise(report.text);
          break;
        case Report::kClosed:
          state = State::kClosed;
          DropSocket();
          outer->closed.Raise();
          break;
      }
    }
  }

  WebSocket* outer;
  Owner owner;
  QPointer<QWebSocket> socket;
  std::string url;
  State state = State::kClosed;
  int attempt = 0;
  bool closeReported = false;
  bool pendingOpen = false;
  bool pendingClose = false;
  std::vector<std::string> outbox;
  std::vector<Report> reports;
};

WebSocket::WebSocket() : impl(std::make_unique<Impl>(this)) {}

WebSocket::~WebSocket() = default;

void WebSocket::Open(const std::string& url) {
  if (impl->state != State::kClosed) {
    LogWarning("websocket: already in use, not opening {}", Shown(url));
    return;
  }
  impl->DropSocket();
  ++impl->attempt;
  impl->closeReported = false;
  impl->reports.clear();
  impl->outbox.clear();
  impl->url = url;
  impl->state = State::kConnecting;
  impl->pendingOpen = true;
  impl->pendingClose = false;
}

bool WebSocket::Send(const std::string& text) {
  if (impl->state != State::kOpen) return false;
  impl->outbox.push_back(text);
  return true;
}

void WebSocket::Close() {
  if (impl->state != State::kOpen && impl->state != State::kConnecting) return;
  impl->state = State::kClosing;
  if (impl->pendingOpen) {
    // Never left the machine: end the attempt at the next frame.
    impl->pendingOpen = false;
    impl->Note(impl->attempt, Report{Report::kClosed});
    return;
  }
  impl->pendingClose = true;
}

WebSocket::State WebSocket::GetState() const { return impl->state; }

}  // namespace engine
