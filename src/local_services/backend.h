// The local backend's shared state and the frame of every answer: the envelope, the token check and the errors.
// Private to local_services.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json/json.h"
#include "local_services/config.h"
#include "local_services/database.h"
#include "local_services/push_channel.h"

namespace local_services {

inline constexpr const char* kApi = "/mini-game/api/client/";
/// How far a cloud copy's save time may lie ahead of the backend's clock (a device whose clock runs a little fast);
/// a copy further ahead would win every later login on every device.
inline constexpr int64_t kMaxSaveTimeAhead = 86400;

/// What tests and the playtest shell have steered, over the file's rules.
struct Steering {
  engine::Json switches = engine::Json::Object();  ///< Name to value, over the file's.
  std::optional<std::vector<std::string>> built;
  engine::Json entries;  ///< A fixed calendar in place of the rules, when it exists.
  engine::Json faults = engine::Json::Array();
  std::string pay;
  std::string ad;
  /// Goods id to price, over the file's catalogue.
  std::map<int64_t, int64_t> goods;
  std::deque<engine::Json> requests;
};

struct Backend {
  Config config;
  Database db;
  std::function<int64_t()> clockMs;
  std::string plotDir;
  std::string avatarDir;
  PushChannel* push = nullptr;
  /// Adds the request to the list that tests read.
  std::function<void(const httplib::Request&)> note = [](const httplib::Request&) {};

  std::mutex steeringMutex;
  Steering steering;

  int64_t NowMs() const { return clockMs(); }
  int64_t Now() const { return clockMs() / 1000; }

  /// The member whose token the request carries in its "Authorization" header.
  std::optional<int64_t> MemberOf(const httplib::Request& request);
  /// The member whose login token this is; none for a token that is unknown or malformed.
  std::optional<int64_t> MemberOfToken(const std::string& token);
  /// The price of the goods in the catalogue (the file's, steered entries over it); none for goods not on sale.
  std::optional<int64_t> PriceOf(int64_t goods);
  /// The remote switches as the client reads them, steered values included.
  engine::Json Switches();
  /// The value of one switch as text; empty when absent.
  std::string Switch(const std::string& name);
  std::string PayAnswer();
  std::string AdAnswer();

  /// Gives a mail to a member and tells its game over the push channel.
  void GiveMail(int64_t member, const MailTemplate& mail);
  /// The mails of config with "to": "all" that the member has not had yet.
  void GiveBroadcastMails(int64_t member);
  /// Marks the order paid once, adds its price to the member's spend and pushes the news.
  bool MarkPaid(const std::string& orderId);
  /// The member that logged in last; none before any login.
  std::optional<int64_t> LatestMember();
};

/// An answer with a code other than 200, as the client's envelope carries it.
struct Refusal : std::runtime_error {
  Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

/// One request being answered.
struct Exchange {
  const httplib::Request& request;
  Backend& backend;
  std::optional<int64_t> member;

  /// The body as a JSON object; a refusal for anything else.
  engine::Json Body() const;
  int64_t Member() const { return *member; }
  std::string Match(int i) const { return request.matches[i].str(); }
};

using Handler = std::function<engine::Json(Exchange&)>;

enum class Auth { kNone, kMember };

/// Registers `handler` under "mini-game/api/client/" + `path` (a regular expression). Its result becomes "data";
/// a refusal or a fault becomes an envelope with its code.
void Route(httplib::Server& server, Backend& backend, const std::string& method, const std::string& path, Auth auth,
           Handler handler);
/// The same at a path outside the API ("/platform/guest").
void RouteAt(httplib::Server& server, Backend& backend, const std::string& method, const std::string& path, Auth auth,
             Handler handler);

void Envelope(httplib::Response& response, const Backend& backend, int code, const std::string& message,
              const engine::Json& data);

/// Binds the platform's one guest account (created when there is none) to the secret in `file`, which is written with
/// a new secret when it is missing or holds none. The file is the player's alone (mode 0600). Throws
/// std::runtime_error when it cannot be read or written.
void BindGuestSecret(Database& db, const std::string& file);

// Each subject registers its own endpoints.
void AddLoginRoutes(httplib::Server& server, Backend& backend);
void AddMemberRoutes(httplib::Server& server, Backend& backend);
void AddRecordRoutes(httplib::Server& server, Backend& backend);
void AddOrderRoutes(httplib::Server& server, Backend& backend);
void AddContentRoutes(httplib::Server& server, Backend& backend);

}  // namespace local_services
