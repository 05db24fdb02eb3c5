/*
 * Answers the local API's requests from one database and two layers of settings. RouteAt wraps a
 * handler: it notes the request, checks the token where the route asks for one, runs the handler
 * and puts its result or error into one envelope. Steered values override the file's config and
 * are read under steeringMutex. Mails and payments are written to the database first, and then a
 * message is pushed if a channel is set.
 */
#include "local_services/backend.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

constexpr size_t kMaxTokenLength = 128;

engine::Json PushMessage(std::string_view type) { return engine::Json::Object({{"type", type}}); }

}  // namespace

std::optional<int64_t> Backend::MemberOf(const httplib::Request& request) {
  return MemberOfToken(request.get_header_value("Authorization"));
}

std::optional<int64_t> Backend::MemberOfToken(const std::string& token) {
  // An empty or overlong token is turned away before any hashing or database lookup.
  if (token.empty() || token.size() > kMaxTokenLength) return std::nullopt;
  // Only the token's hash is kept, so a copy of the database logs nobody in.
  const auto row = db.First("SELECT member_id FROM member_tokens WHERE hash = ?", {TokenHash(token)});
  if (!row) return std::nullopt;
  return row->Int(0);
}

std::optional<int64_t> Backend::PriceOf(int64_t goods) {
  {
    const std::lock_guard lock(steeringMutex);
    // A steered price wins, even for goods the file doesn't list; the lock ends with this block.
    if (const auto steered = steering.goods.find(goods); steered != steering.goods.end()) return steered->second;
  }
  if (const auto listed = config.goods.find(goods); listed != config.goods.end()) return listed->second;
  return std::nullopt;
}

engine::Json Backend::Switches() {
  const std::lock_guard lock(steeringMutex);
  // Steered values are set on a clone, so config keeps the file's own. With A=0 in the file and
  // A=1, B=2 steered, A changes in place and B is appended by the second loop.
  engine::Json list = config.switches.Clone();
  for (const engine::Json& entry : list.Items()) {
    const engine::Json steered = steering.switches[entry["englishFieldName"].String()];
    if (steered.Exists()) entry.Set("defaultValue", steered.Clone());
  }
  for (const auto& [name, value] : steering.switches.Members()) {
    bool known = false;
    for (const engine::Json& entry : list.Items()) known = known || entry["englishFieldName"].String() == name;
    if (!known) list.Push(engine::Json::Object({{"englishFieldName", name}, {"defaultValue", value.Clone()}}));
  }
  return list;
}

std::string Backend::Switch(const std::string& name) {
  // Switches locks steeringMutex itself, and that mutex isn't recursive, so a caller must not
  // already hold it.
  for (const engine::Json& entry : Switches().Items()) {
    if (entry["englishFieldName"].String() == name) return entry["defaultValue"].String();
  }
  return {};
}

std::string Backend::PayAnswer() {
  const std::lock_guard lock(steeringMutex);
  return steering.pay.empty() ? config.pay : steering.pay;
}

std::string Backend::AdAnswer() {
  const std::lock_guard lock(steeringMutex);
  return steering.ad.empty() ? config.ad : steering.ad;
}

void Backend::GiveMail(int64_t member, const MailTemplate& mail) {
  const int64_t now = Now();
  // An empty reward is stored as empty text. A mail of 7 days expires at now + 604800.
  db.Run("INSERT INTO mails (member_id, title, content, reward, created, expires) VALUES (?, ?, ?, ?, ?, ?)",
         {member, mail.title, mail.content, mail.reward.Empty() ? std::string() : mail.reward.Dump(), now,
          now + int64_t{mail.days} * 86400});
  if (push) push->Send(member, PushMessage("email").Dump());
}

void Backend::GiveBroadcastMails(int64_t member) {
  for (const MailTemplate& mail : config.mails) {
    if (mail.to != "all") continue;
    bool fresh = false;
    // The key is recorded before the mail is given, so a later call finds it and skips that mail.
    db.Transaction([&] {
      fresh = !db.First("SELECT 1 FROM mails_given WHERE member_id = ? AND key = ?", {member, mail.key});
      if (fresh) db.Run("INSERT INTO mails_given (member_id, key) VALUES (?, ?)", {member, mail.key});
    });
    if (fresh) GiveMail(member, mail);
  }
}

bool Backend::MarkPaid(const std::string& orderId) {
  int64_t member = 0;
  bool changed = false;
  db.Transaction([&] {
    const auto order = db.First("SELECT member_id, price, paid FROM orders WHERE id = ?", {orderId});
    // An unknown or already paid order leaves changed false, so a repeated notice adds no spend
    // and pushes nothing.
    if (!order || order->Int(2) != 0) return;
    member = order->Int(0);
    db.Run("UPDATE orders SET paid = 1 WHERE id = ?", {orderId});
    db.Run("UPDATE members SET total_recharge = total_recharge + ? WHERE id = ?", {order->Int(1), member});
    changed = true;
  });
  if (changed && push) {
    engine::Json message = PushMessage("order_push");
    // The data field carries the inner object dumped to text, not as a nested object.
    message.Set("data", engine::Json::Object({{"order_id", orderId}}).Dump());
    push->Send(member, message.Dump());
  }
  return changed;
}

std::optional<int64_t> Backend::LatestMember() {
  // Equal login times are settled by the higher id.
  const auto row = db.First("SELECT id FROM members ORDER BY last_login DESC, id DESC LIMIT 1");
  if (!row) return std::nullopt;
  return row->Int(0);
}

engine::Json Exchange::Body() const {
  const engine::Json body = engine::Json::TryParse(request.body);
  // Thrown from a handler, this is caught in RouteAt and answered with code 400.
  if (!body.IsObject()) throw Refusal(400, "请求格式错误");
  return body;
}

void Envelope(httplib::Response& response, const Backend& backend, int code, const std::string& message,
              const engine::Json& data) {
  // The code travels in the body; the HTTP status isn't set here. Absent data is sent as null, so
  // the field is present in every answer.
  const engine::Json envelope = engine::Json::Object({
      {"code", code},
      {"msg", message},
      {"data", data.Exists() ? data : engine::Json(nullptr)},
      {"timestamp", backend.NowMs()},
  });
  response.set_content(envelope.Dump(), "application/json; charset=utf-8");
}

void RouteAt(httplib::Server& server, Backend& backend, const std::string& method, const std::string& path, Auth auth,
             Handler handler) {
  // Holds the backend by reference, so the backend must outlive the server's use of this route.
  auto run = [&backend, auth, handler = std::move(handler)](const httplib::Request& request,
                                                            httplib::Response& response) {
    backend.note(request);
    Exchange exchange{request, backend, std::nullopt};
    try {
      if (auth == Auth::kMember) {
        exchange.member = backend.MemberOf(request);
        if (!exchange.member) throw Refusal(401, "登录已失效");
      }
      Envelope(response, backend, 200, "success", handler(exchange));
    } catch (const Refusal& refusal) {
      // Caught ahead of std::exception, from which Refusal derives; in the other order each
      // refusal would be answered as a 500.
      Envelope(response, backend, refusal.code, refusal.what(), engine::Json());
    } catch (const std::exception& error) {
      engine::LogWarning("backend: {} {}: {}", request.method, request.path.substr(0, 120), error.what());
      Envelope(response, backend, 500, "服务器内部错误", engine::Json());
    }
  };
  if (method == "GET") {
    server.Get(path, run);
  } else if (method == "POST") {
    server.Post(path, run);
  } else {
    // Any method name other than GET and POST is registered as PUT.
    server.Put(path, run);
  }
}

void Route(httplib::Server& server, Backend& backend, const std::string& method, const std::string& path, Auth auth,
           Handler handler) {
  RouteAt(server, backend, method, kApi + path, auth, std::move(handler));
}

}  // namespace local_services
