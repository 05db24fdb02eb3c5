// Requests go out through one QNetworkAccessManager on the game's thread. A request waits in `outbox` until the
// frame's send step, is answered while Qt handles its events between frames, waits in `arrived`, and is handed to the
// game in the next frame's delivery step. On the stepped clock the settle step waits for every request in flight, so
// that each answer reaches the game on the frame after the one that sent it, however fast the machine is.
#include "engine/net/http.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/net/pump.h"

namespace engine {

namespace {

/// An answer larger than this is cut off and counts as a failure.
constexpr qint64 kMaxAnswerBytes = 64 << 20;
/// For a request that asks for no time-out: every request has to end.
constexpr int kDefaultTimeoutMs = 10000;
/// The settle step gives up on an answer after its time-out and this much more.
constexpr int kSettleSlackMs = 2000;

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

/// Quotes and line breaks would let a name break out of its header.
std::string SafeHeaderWord(std::string_view text) {
  std::string safe;
  for (char c : text) {
    if (c != '"' && c != '\r' && c != '\n' && c != '\\') safe += c;
  }
  return safe;
}

/// A connection or protocol fault, as opposed to an HTTP status that came with a whole answer. A status read before
/// the connection broke does not make the answer whole.
bool CutOff(QNetworkReply::NetworkError error) {
  const int code = static_cast<int>(error);
  return (code >= 1 && code < 200) || (code >= 300 && code < 400);
}

QByteArray ToBytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

struct HttpCall::State {
  HttpRequest request;
  HttpResponse response;
  bool done = false;
  bool hasCallback = false;
  Scope owner;
  std::function<void(const HttpResponse&)> callback;
  QPointer<QNetworkReply> reply;
  bool timedOut = false;
  bool tooLarge = false;
};

struct HttpState {
  using CallState = HttpCall::State;

  HttpState() {
    On(Phase::kSend).Add(&owner, [this] { SendAll(); });
    On(Phase::kDeliver).Add(&owner, [this] { DeliverAll(); });
    On(Phase::kSettle).Add(&owner, [this] { Settle(); });
  }

  ~HttpState() {
    // The run is over: nobody is left to hear these answers.
    for (const auto& call : sent) {
      if (call->reply) {
        call->reply->disconnect();
        call->reply->abort();
        delete call->reply.data();
      }
      call->response = {.status = 0, .error = "the run ended"};
      call->done = true;
    }
    delete manager;
  }

  static std::shared_ptr<CallState> Queue(HttpRequest request) {
    auto call = std::make_shared<CallState>();
    call->request = std::move(request);
    RunState<HttpState>().outbox.push_back(call);
    return call;
  }

  static HttpCall Send(HttpRequest request) { return HttpCall(Queue(std::move(request))); }

  static void Send(Scope owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
    const auto call = Queue(std::move(request));
    call->owner = owner;
    call->hasCallback = static_cast<bool>(done);
    call->callback = std::move(done);
  }

  void SendAll() {
    std::vector<std::shared_ptr<CallState>> leaving;
    leaving.swap(outbox);
    for (const auto& call : leaving) Start(call);
  }

  void Fail(const std::shared_ptr<CallState>& call, std::string why) {
    call->response = {.status = 0, .error = fmt::format("{} {}: {}", call->request.method, call->request.url, why)};
    arrived.push_back(call);
  }

  void Start(const std::shared_ptr<CallState>& call) {
    const HttpRequest& request = call->request;
    const std::string_view url = request.url;
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !IsAllowedAddress(url)) {
      return Fail(call, "the address is not allowed");
    }
    for (const auto& [name, value] : request.headers) {
      if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) {
        return Fail(call, fmt::format("header {} is malformed", SafeHeaderWord(name)));
      }
    }
    const std::string& method = request.method;
    if (method != "GET" && method != "PUT" && method != "POST" && method != "DELETE") {
      return Fail(call, "the method is not supported");
    }
    if (!manager) manager = new QNetworkAccessManager();

    // Parsed as strictly as the address check parsed it, so that both read the same host.
    QNetworkRequest out(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
    // A redirect could lead plain text off the machine, and the backend never sends one.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers) out.setRawHeader(ToBytes(name), ToBytes(value));

    QNetworkReply* reply = nullptr;
    if (request.file && (method == "POST" || method == "PUT")) {
      auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
      QHttpPart part;
      part.setHeader(QNetworkRequest::ContentDispositionHeader,
                     QString::fromStdString(fmt::format("form-data; name=\"{}\"; filename=\"{}\"",
                                                        SafeHeaderWord(request.file->field),
                                                        SafeHeaderWord(request.file->fileName))));
      part.setHeader(QNetworkRequest::ContentTypeHeader,
                     QString::fromStdString(SafeHeaderWord(request.file->contentType)));
      part.setBody(ToBytes(request.file->data));
      form->append(part);
      reply = method == "POST" ? manager->post(out, form) : manager->put(out, form);
      form->setParent(reply);
    } else if (method == "POST" || method == "PUT") {
      out.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(SafeHeaderWord(request.contentType)));
      reply = method == "POST" ? manager->post(out, ToBytes(request.body)) : manager->put(out, ToBytes(request.body));
    } else if (method == "GET") {
      reply = manager->get(out);
    } else {
      reply = manager->deleteResource(out);
    }

    call->reply = reply;
    sent.push_back(call);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, call] { Finished(call); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [call](qint64 received, qint64) {
      if (received > kMaxAnswerBytes && call->reply) {
        call->tooLarge = true;
        call->reply->abort();
      }
    });
    QTimer::singleShot(TimeoutMs(request), reply, [call] {
      if (call->reply && call->reply->isRunning()) {
        call->timedOut = true;
        call->reply->abort();
      }
    });
  }

  static int TimeoutMs(const HttpRequest& request) {
    return request.timeoutMs > 0 ? request.timeoutMs : kDefaultTimeoutMs;
  }

  void Finished(const std::shared_ptr<CallState>& call) {
    QNetworkReply* reply = call->reply;
    if (!reply) return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (call->timedOut) {
      Fail(call, fmt::format("no answer within {} ms", TimeoutMs(call->request)));
    } else if (call->tooLarge) {
      Fail(call, "the answer is too large");
    } else if (!status.isValid() || status.toInt() == 0 || CutOff(reply->error())) {
      Fail(call, reply->errorString().toStdString());
    } else {
      const QByteArray body = reply->readAll();
      call->response = {.status = status.toInt(), .body = body.toStdString()};
      if (!call->response.Ok())
        call->response.error =
            fmt::format("{} {}: HTTP {}", call->request.method, call->request.url, call->response.status);
      arrived.push_back(call);
    }
    std::erase(sent, call);
    call->reply = nullptr;
    reply->deleteLater();
  }

  void Settle() {
    int limit = 0;
    for (const auto& call : sent) limit = std::max(limit, TimeoutMs(call->request));
    net::PumpWhile([this] { return !sent.empty(); }, limit + kSettleSlackMs);
  }

  void DeliverAll() {
    std::vector<std::shared_ptr<CallState>> answers;
    answers.swap(arrived);
    for (const auto& call : answers) {
      call->done = true;
      if (call->hasCallback && call->owner.Alive()) {
        auto callback = std::move(call->callback);
        Guarded("an answer's handler", [&] { callback(call->response); });
      }
      call->callback = nullptr;
    }
  }

  Owner owner;
  QNetworkAccessManager* manager = nullptr;
  std::vector<std::shared_ptr<CallState>> outbox;
  std::vector<std::shared_ptr<CallState>> sent;
  std::vector<std::shared_ptr<CallState>> arrived;
};

bool HttpCall::Done() const { return state && state->done; }

const HttpResponse& HttpCall::Response() const {
  static const HttpResponse kNone;
  return Done() ? state->response : kNone;
}

HttpCall SendHttp(HttpRequest request) { return HttpState::Send(std::move(request)); }

void SendHttp(Scope owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
  HttpState::Send(owner, std::move(request), std::move(done));
}

Wait Answered(HttpCall call) {
  return Wait([call] { return call.Done(); });
}

int HttpInFlight() { return static_cast<int>(RunState<HttpState>().sent.size()); }

}  // namespace engine
