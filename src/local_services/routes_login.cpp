// Login, the remote switches, the stop-service window, the calendar, and the platform that the SDK stand-ins ask.
#include <algorithm>

#include "engine/base/calendar.h"
#include "engine/base/text.h"
#include "engine/codec/codec.h"
#include "local_services/backend.h"
#include "local_services/calendar.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

constexpr int64_t kFirstMemberId = 10001;
constexpr int64_t kTokenLifetime = 30 * 86400;
constexpr int kTokensPerMember = 5;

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

/// The guest named in the body, when its token is the platform's.
void CheckGuest(Backend& backend, const engine::Json& body) {
  const auto guest = backend.db.First("SELECT token FROM guests WHERE user_id = ?", {RequiredText(body, "userId")});
  if (!guest || guest->Text(0) != RequiredText(body, "token")) throw Refusal(1001, "平台登录凭证无效");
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
      member = std::max(kFirstMemberId, backend.db.First("SELECT COALESCE(MAX(id), 0) + 1 FROM members")->Int(0));
      backend.db.Run("INSERT INTO members (id, user_id, friends) VALUES (?, ?, ?)",
                     {member, userId, int64_t{backend.config.invitedFriends}});
    }
    backend.db.Run("UPDATE members SET last_login = ? WHERE id = ?", {now, member});
    backend.db.Run("DELETE FROM tokens WHERE issued < ?", {now - kTokenLifetime});
    backend.db.Run("INSERT INTO tokens (token, member_id, issued) VALUES (?, ?, ?)", {token, member, now});
    backend.db.Run(
        "DELETE FROM tokens WHERE member_id = ? AND token NOT IN "
        "(SELECT token FROM tokens WHERE member_id = ? ORDER BY issued DESC, rowid DESC LIMIT ?)",
        {member, member, int64_t{kTokensPerMember}});
  });
  // A game that is still connected as this member is told that it has been replaced.
  if (wasKnown && backend.push) {
    backend.push->Send(member, engine::Json::Object({{"type", "logged_in_another_device"}}).Dump());
  }
  backend.GiveBroadcastMails(member);
  const auto account = backend.db.First("SELECT total_recharge FROM members WHERE id = ?", {member});
  const auto cloud = backend.db.First("SELECT save_time FROM cloud WHERE member_id = ?", {member});
  return engine::Json::Object({
      {"jwtToken", token},
      {"memberId", std::to_string(member)},
      {"totalRecharge", account->Int(0)},
      {"readConfigLastTime", WireTime(cloud ? cloud->Int(0) : 0)},
  });
}

engine::Json GuestAccount(Exchange& exchange) {
  Backend& backend = exchange.backend;
  engine::Json account;
  backend.db.Transaction([&] {
    if (!backend.db.First("SELECT 1 FROM guests")) {
      backend.db.Run("INSERT INTO guests (user_id, token) VALUES (?, ?)", {"guest" + RandomHex(6), RandomHex(24)});
    }
    const auto row = backend.db.First("SELECT user_id, token FROM guests ORDER BY rowid LIMIT 1");
    account = engine::Json::Object({{"userId", row->Text(0)}, {"token", row->Text(1)}});
  });
  return account;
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
