/*
 * Sends the game's backend requests and steers each outcome to a callback. The public request
 * functions build an engine request and pass it to one shared routine, which adds the headers and
 * the time-out, waits, and sorts the response into failure, plain reply or authorised reply.
 * Authorised replies go on to the token-error rule, which may end the session or start an error
 * record. The two downloads bypass that routine, since their bodies are not JSON. The time-out is
 * kept in run state and read when a request is sent.
 */
#include "online/backend/http_manager.h"

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "engine/net/http.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/krov_agent.h"

namespace HttpManager {
namespace {

constexpr int kDefaultTimeoutMs = 10000;
constexpr int kCodeOk = 200;
constexpr int kCodeTokenRejected = 401;

/// The gift-code request shows its failures to the player, so they are not reported.
constexpr std::string_view kGiftCodePath = "mini-game/api/client/member/exchangeCode/receive";
/// Both record requests end so; a failed record is not recorded again, or a failing record endpoint would be asked
/// for ever.
constexpr std::string_view kRecordPathEnd = "log/record";
constexpr std::string_view kFormNote = "multipart form: read_config.json";

// Kept per run through `RunState`, so a changed time-out applies to the requests sent after it.
struct Settings {
  int timeoutMs = kDefaultTimeoutMs;
};

// An empty object counts as no header set, so such a request is handled as an unauthorised one.
bool HasHead(const Json& head) { return head.IsObject() && !head.Empty(); }

/// The header set as it may be reported: the names stay, the values (the login token) go.
Json BlankedHead(const Json& head) {
  // A new object is built, so the caller's headers keep their values: {"Authorization": "abc"} is
  // reported as {"Authorization": ""}.
  Json blanked = Json::Object();
  for (const auto& [name, value] : head.Members()) blanked.Set(name, "");
  return blanked;
}

// With an empty reason the log names the URL instead, while the callback still receives the empty
// reason.
void Fail(const Failure& failure, const std::string& url, const std::string& why) {
  engine::LogWarning("a request failed: {}", why.empty() ? url : why);
  if (failure) failure(why);
}

/// How a reply is handled: by the header set, or always as an unauthorised one.
enum class Rule { kByHead, kUnauthorised };

/// One exchange: sends the request, waits, and ends in one of the callbacks. `recorded` is what an error record
/// shows of the request's body (missing for a GET).
engine::Routine Exchange(engine::HttpRequest request, Json head, Json recorded, Reply success, Failure failure,
                         Rule rule = Rule::kByHead) {
  // Copied before `request` is moved into the send, because the failure paths and the token-error
  // rule need the URL afterwards.
  const std::string url = request.url;
  if (HasHead(head)) {
    for (const auto& [name, value] : head.Members()) {
      // An authorised request without a login would only be refused, and a refusal restarts the game.
      if (value.String().empty()) {
        // Ends without touching the network. The caller hears of it through the failure callback,
        // as with a lost request, so it needs no login check of its own.
        engine::LogInfo("not sent before the login: {}", url);
        if (failure) failure("not logged in");
        co_return;
      }
      request.headers.emplace_back(name, value.String());
    }
  }
  request.timeoutMs = RequestTimeoutMs();
  const engine::HttpCall call = engine::SendHttp(std::move(request));
  co_await engine::Answered(call);

  const engine::HttpResponse& response = call.Response();
  if (!response.Ok()) {
    Fail(failure, url, response.error);
    co_return;
  }
  const Json reply = Json::TryParse(response.body);
  if (!reply.IsObject()) {
    Fail(failure, url, "the answer of " + url + " is no JSON object");
    co_return;
  }
  // Without a header set, or for `GetWithToken`, the reply goes straight to the caller whatever
  // its code, and no record content is built.
  if (!HasHead(head) || rule == Rule::kUnauthorised) {
    if (success) success(reply);
    co_return;
  }
  // Becomes the text of a possible error record: the blanked headers, the request body if there is
  // one, and the whole reply.
  Json content = Json::Object({{"head", BlankedHead(head)}});
  if (recorded.Exists()) content.Set("request", recorded);
  content.Set("response", reply);
  CheckTokenError(reply, url, content, success);
}

}  // namespace

Json AuthHead() { return Json::Object({{"Authorization", GameData::Run().token}}); }

int RequestTimeoutMs() { return engine::RunState<Settings>().timeoutMs; }

void SetRequestTimeoutMs(int milliseconds) {
  // Zero and negative values restore the default: -5 gives 10000.
  engine::RunState<Settings>().timeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

engine::Routine PutRequest(std::string url, Json body, Json head, Reply success, Failure failure) {
  engine::HttpRequest request{.method = "PUT", .url = url, .body = body.DumpIndented()};
  return Exchange(std::move(request), head, body.Clone(), std::move(success), std::move(failure));
}

engine::Routine PostRequest(std::string url, Form form, Json head, Reply success, Failure failure) {
  // The record shows a fixed note in place of the form, so the packed file data does not end up in
  // an error report.
  engine::HttpRequest request{.method = "POST", .url = url};
  request.file = engine::HttpFile{.field = form.field, .fileName = form.fileName, .data = std::move(form.data)};
  return Exchange(std::move(request), head, Json(std::string(kFormNote)), std::move(success), std::move(failure));
}

engine::Routine PostRequest(std::string url, Json body, Json head, Reply success, Failure failure) {
  engine::HttpRequest request{.method = "POST", .url = url, .body = body.Exists() ? body.DumpIndented() : ""};
  // An explicit null marks a POST that had no body, while the GET requests hand over a missing
  // value and their records have no "request" entry.
  const Json recorded = body.Exists() ? body.Clone() : Json(nullptr);
  return Exchange(std::move(request), head, recorded, std::move(success), std::move(failure));
}

engine::Routine GetRequest(std::string url, Json head, Reply success, Failure failure) {
  engine::HttpRequest request{.method = "GET", .url = url};
  return Exchange(std::move(request), head, Json(), std::move(success), std::move(failure));
}

engine::Routine GetWithToken(std::string url, Reply success, Failure failure) {
  engine::HttpRequest request{.method = "GET", .url = url};
  // `AuthHead()` still makes the empty-token check apply, so before the login this ends in
  // `failure` too.
  return Exchange(std::move(request), AuthHead(), Json(), std::move(success), std::move(failure), Rule::kUnauthorised);
}

engine::Routine Download(std::string url, Text success, Failure failure) {
  const engine::HttpCall call =
      engine::SendHttp(engine::HttpRequest{.method = "GET", .url = url, .timeoutMs = RequestTimeoutMs()});
  co_await engine::Answered(call);
  const engine::HttpResponse& response = call.Response();
  if (!response.Ok()) {
    Fail(failure, url, response.error);
  } else if (success) {
    success(response.body);
  }
}

engine::Routine DownloadImage(std::string url, std::function<void(engine::Sprite)> done) {
  const engine::HttpCall call =
      engine::SendHttp(engine::HttpRequest{.method = "GET", .url = url, .timeoutMs = RequestTimeoutMs()});
  co_await engine::Answered(call);
  const engine::HttpResponse& response = call.Response();
  // Stays without a picture when the response is not usable, and `done` is called with it all the
  // same, so a caller can finish its waiting state in one place.
  engine::Sprite picture;
  if (response.Ok()) {
    picture = engine::PictureFromBytes(response.body);
  } else {
    engine::LogWarning("a picture could not be fetched: {}", response.error);
  }
  if (done) done(picture);
}

void CheckTokenError(const Json& reply, const std::string& url, const Json& content, const Reply& success) {
  // Comes before every test of the code, so the caller has handled the reply by the time a 401
  // ends the session.
  if (success) success(reply);
  const int code = reply["code"].Int();
  if (code == kCodeOk) return;
  // The order of these tests matters. The gift-code path leaves before the 401 test, so a 401
  // there restarts nothing; the record path is tested after it, so a 401 from a record request
  // still does. The match is on the end of the URL, so it holds for any host.
  if (url.ends_with(kGiftCodePath)) return;
  if (code == kCodeTokenRejected) {
    engine::LogWarning("the backend no longer accepts the login: the game starts again");
    // Game time and sound are halted before the logout is asked for, so play does not run on
    // meanwhile.
    engine::SetTimeScale(0);
    engine::SetAudioPaused(true);
    KROVAgent::Logout();
    return;
  }
  if (url.ends_with(kRecordPathEnd)) return;
  // Started on the timer manager's scope as a routine of its own, so the caller's request ends
  // without waiting for the report.
  engine::Start(TimerManager::Scope(), QVInterface::SendRecord("上传接口报错", content.DumpIndented(), url));
}

}  // namespace HttpManager
