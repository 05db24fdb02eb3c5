// Login, the remote switches, the stop-service window, the calendar, and the platform that the SDK stand-ins ask.
#include <algorithm>

#include "engine/base/calendar.h"
#include "engine/base/text.h"
#include "engine/codec/codec.h"
#include "engine/storage/private_files.h"
#include "local_services/backend.h"
#include "local_services/calendar.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

constexpr int64_t kTokenLifetime = 30 * 86400;
/// The login tokens of one member that stay valid, the newest given (a clock set back must not make the newest look
/// old).
constexpr int kTokensPerMember = 5;
/// The secret that binds the guest account: random bytes, kept as hexadecimal in its file.
constexpr int kSecretBytes = 32;
constexpr size_t kMinSecretLength = 32;
/// The platform's tokens of one guest that stay valid, the newest given: one per copy of the game that shares the
/// account, and the tests' own questions.
constexpr int kTokensPerGuest = 5;

/// Whether version `a` ("2.7.2") is older than `b`, part by part.
bool OlderVersion(const std::string& a, const std::string& b) {
  const std::vector<std::string> left = engine::Split(a, '.');
  const std::vector<std::string> right = engine::Split(b, '.');
  for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const int64_t x = i < left.size() ? engine::ParseInt(left[i]).value_or(0) : 0;
    const int64_t y = i < right.size() ? engine::ParseInt(right[i]).value_or(0) : 0;
    if (x != y) return x < y;
  }
  return false;
}

std::string StopTime(Backend& backend, const std::string& name, const std::string& fallback) {
  const std::string steered = backend.Switch(name);
  return steered.empty() ? fallback : steered;
}

bool InStopWindow(Backend& backend) {
  const auto start = engine::ParseDateTime(StopTime(backend, "stopServiceStartTime", backend.config.stopServiceStart));
  const auto end = engine::ParseDateTime(StopTime(backend, "stopServiceEndTime", backend.config.stopServiceEnd));
  const int64_t now = backend.Now();
  return start && end && *start < now && now < *end;
}

std::string RequiredText(const engine::Json& body, std::string_view key) {
  if (!body[key].IsString() || body[key].String().empty() || body[key].String().size() > 256) {
    throw Refusal(400, "请求格式错误");
  }
  return body[key].String();
}

/// The guest named in the body, when its token is one that the platform gave it.
void CheckGuest(Backend& backend, const engine::Json& body) {
  const std::string userId = RequiredText(body, "userId");
  const auto guest = backend.db.First("SELECT user_id FROM platform_tokens WHERE hash = ? AND issued >= ?",
                                      {TokenHash(RequiredText(body, "token")), backend.Now() - kTokenLifetime});
  if (!guest || guest->Text(0) != userId) throw Refusal(1001, "平台登录凭证无效");
}

/// A member id that no member has yet.
int64_t NewMemberId(Database& db) {
  for (;;) {
    const int64_t id = RandomMemberId();
    if (!db.First("SELECT 1 FROM members WHERE id = ?", {id})) return id;
  }
}

engine::Json Login(Exchange& exchange) {
  Backend& backend = exchange.backend;
  const engine::Json body = exchange.Body();
  if (InStopWindow(backend)) throw Refusal(100017, "服务器维护中");
  if (!backend.config.minVersion.empty() && OlderVersion(body["iv"].String(), backend.config.minVersion)) {
    throw Refusal(100020, "请更新到最新版本");
  }
  CheckGuest(backend, body);
  const std::string userId = body["userId"].String();
  const int64_t now = backend.Now();
  const std::string token = RandomHex(24);
  int64_t member = 0;
  bool wasKnown = false;
  backend.db.Transaction([&] {
    if (const auto row = backend.db.First("SELECT id FROM members WHERE user_id = ?", {userId})) {
      member = row->Int(0);
      wasKnown = true;
    } else {
      member = NewMemberId(backend.db);
      backend.db.Run("INSERT INTO members (id, user_id, friends) VALUES (?, ?, ?)",
                     {member, userId, int64_t{backend.config.invitedFriends}});
    }
    backend.db.Run("UPDATE members SET last_login = ? WHERE id = ?", {now, member});
    backend.db.Run("DELETE FROM member_tokens WHERE issued < ?", {now - kTokenLifetime});
    backend.db.Run("INSERT INTO member_tokens (hash, member_id, issued) VALUES (?, ?, ?)",
                   {TokenHash(token), member, now});
    backend.db.Run(
        "DELETE FROM member_tokens WHERE member_id = ? AND hash NOT IN "
        "(SELECT hash FROM member_tokens WHERE member_id = ? ORDER BY rowid DESC LIMIT ?)",
        {member, member, int64_t{kTokensPerMember}});
  });
  // A game that is still connected as this member is told that it has been replaced.
  if (wasKnown && backend.push) {
    backend.push->Send(member, engine::Json::Object({{"type", "logged_in_another_device"}}).Dump());
  }
  backend.GiveBroadcastMails(member);
  const auto account = backend.db.First("SELECT total_recharge FROM members WHERE id = ?", {member});
  const auto cloud = backend.db.First("SELECT save_time, received FROM cloud WHERE member_id = ?", {member});
  int64_t saveTime = cloud ? cloud->Int(0) : 0;
  // A copy that an older build took with a time far ahead counts from when it arrived, so that it wins no login for
  // ever.
  if (saveTime > now + kMaxSaveTimeAhead) saveTime = std::min(cloud->Int(1), now);
  return engine::Json::Object({
      {"jwtToken", token},
      {"memberId", std::to_string(member)},
      {"totalRecharge", account->Int(0)},
      {"readConfigLastTime", WireTime(saveTime)},
  });
}

/// The platform's guest account, for the one who holds its secret (the file that only the player's user can read):
/// its user id and a new platform token.
engine::Json GuestAccount(Exchange& exchange) {
  Backend& backend = exchange.backend;
  const engine::Json body = exchange.Body();
  if (!body["secret"].IsString() || body["secret"].String().empty() || body["secret"].String().size() > 256) {
    throw Refusal(1001, "平台登录凭证无效");
  }
  const std::string hash = TokenHash(body["secret"].String());
  const std::string token = RandomHex(24);
  const int64_t now = backend.Now();
  std::string userId;
  backend.db.Transaction([&] {
    const auto guest = backend.db.First("SELECT user_id, secret_hash FROM guest ORDER BY rowid LIMIT 1");
    if (!guest || guest->Text(1) != hash) return;
    userId = guest->Text(0);
    backend.db.Run("DELETE FROM platform_tokens WHERE issued < ?", {now - kTokenLifetime});
    backend.db.Run("INSERT INTO platform_tokens (hash, user_id, issued) VALUES (?, ?, ?)",
                   {TokenHash(token), userId, now});
    backend.db.Run(
        "DELETE FROM platform_tokens WHERE user_id = ? AND hash NOT IN "
        "(SELECT hash FROM platform_tokens WHERE user_id = ? ORDER BY rowid DESC LIMIT ?)",
        {userId, userId, int64_t{kTokensPerGuest}});
  });
  if (userId.empty()) throw Refusal(1001, "平台登录凭证无效");
  return engine::Json::Object({{"userId", userId}, {"token", token}});
}

/// The order named in the body, when it belongs to the guest who pays.
std::string PayableOrder(Backend& backend, const engine::Json& body) {
  CheckGuest(backend, body);
  const std::string orderId = RequiredText(body, "orderId");
  const auto owner = backend.db.First(
      "SELECT members.user_id FROM orders JOIN members ON members.id = orders.member_id WHERE orders.id = ?",
      {orderId});
  if (!owner || owner->Text(0) != body["userId"].String()) throw Refusal(404, "订单不存在");
  return orderId;
}

}  // namespace

void BindGuestSecret(Database& db, const std::string& file) {
  std::string secret(engine::Trim(engine::ReadFileText(file).value_or("")));
  const bool usable = secret.size() >= kMinSecretLength && secret.size() <= 256 &&
                      secret.find_first_not_of("0123456789abcdef") == std::string::npos;
  // A storage error is a runtime error, which stops the start.
  if (usable) {
    engine::MakePrivateFile(file);
  } else {
    secret = RandomHex(kSecretBytes);
    engine::WritePrivateFile(file, secret + "\n");
  }
  db.Transaction([&] {
    if (!db.First("SELECT 1 FROM guest")) {
      db.Run("INSERT INTO guest (user_id, secret_hash) VALUES (?, ?)", {"guest" + RandomHex(6), TokenHash(secret)});
    } else {
      db.Run("UPDATE guest SET secret_hash = ?", {TokenHash(secret)});
    }
  });
}

void AddLoginRoutes(httplib::Server& server, Backend& backend) {
  Route(server, backend, "POST", "loginAuth/v2/loginByTokenWithTapVorskeV1", Auth::kNone, Login);
  Route(server, backend, "GET", R"(game/config/appid/[A-Za-z0-9_.\-]{1,64}/show)", Auth::kNone,
        [](Exchange& exchange) { return exchange.backend.Switches(); });
  Route(server, backend, "GET", "system/config/show", Auth::kNone, [](Exchange& exchange) {
    Backend& backend = exchange.backend;
    return engine::Json::Array({
        engine::Json::Object(
            {{"englishFieldName", "stopServiceStartTime"},
             {"defaultValue", StopTime(backend, "stopServiceStartTime", backend.config.stopServiceStart)}}),
        engine::Json::Object(
            {{"englishFieldName", "stopServiceEndTime"},
             {"defaultValue", StopTime(backend, "stopServiceEndTime", backend.config.stopServiceEnd)}}),
    });
  });
  Route(server, backend, "GET", R"(game/activity/appid/[A-Za-z0-9_.\-]{1,64})", Auth::kNone, [](Exchange& exchange) {
    Backend& backend = exchange.backend;
    const int64_t now = backend.Now();
    const std::lock_guard lock(backend.steeringMutex);
    if (backend.steering.entries.Exists()) return backend.steering.entries.Clone();
    return CalendarEntries(backend.config.calendar, backend.steering.built.value_or(backend.config.built), now);
  });

  RouteAt(server, backend, "POST", "/platform/guest", Auth::kNone, GuestAccount);
  RouteAt(server, backend, "POST", "/platform/pay", Auth::kNone, [](Exchange& exchange) {
    Backend& backend = exchange.backend;
    const std::string orderId = PayableOrder(backend, exchange.Body());
    const std::string answer = backend.PayAnswer();
    if (answer == "ask") return engine::Json::Object({{"answer", "ask"}});
    if (answer == "accept") backend.MarkPaid(orderId);
    return engine::Json::Object({{"answer", answer}});
  });
  RouteAt(server, backend, "POST", "/platform/pay/confirm", Auth::kNone, [](Exchange& exchange) {
    Backend& backend = exchange.backend;
    const engine::Json body = exchange.Body();
    const std::string orderId = PayableOrder(backend, body);
    if (!body["confirm"].IsBool()) throw Refusal(400, "请求格式错误");
    if (body["confirm"].Bool()) backend.MarkPaid(orderId);
    return engine::Json::Object({{"answer", body["confirm"].Bool() ? "accept" : "cancel"}});
  });
  RouteAt(server, backend, "GET", "/platform/ad", Auth::kNone, [](Exchange& exchange) {
    return engine::Json::Object({{"answer", exchange.backend.AdAnswer()}});
  });
}

}  // namespace local_services
