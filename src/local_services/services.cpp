// The backend's HTTP server runs on its own threads (a bounded pool of its own), the push channel on a Qt thread.
// Steering and the request log sit between them and the test that steers, under one lock.
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/codec/codec.h"
#include "engine/storage/private_files.h"
#include "engine/storage/stored_settings.h"
#include "local_services/backend.h"
#include "local_services/local_services.h"
#include "local_services/loopback_server.h"
#include "local_services/random_token.h"
#include "local_services/worker_pool.h"

namespace local_services {
namespace {

constexpr size_t kMaxPayloadBytes = 8 << 20;
constexpr size_t kLoggedRequests = 1000;
constexpr size_t kLoggedBodyBytes = 4096;
constexpr int kMaxFaultDelayMs = 60000;
/// The workers: more than the connections that a stalled crowd of 128 holds, so that the game's own requests find
/// one at once; and a bound, so that no crowd makes the process start threads without end.
constexpr size_t kMostWorkers = 160;
constexpr size_t kKeptWorkers = 4;
constexpr std::chrono::seconds kIdleWorkerEnd{10};
/// The file in the data folder that binds the platform's guest account.
constexpr const char* kGuestSecretFile = "platform_secret";

int64_t RealTimeMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string FullPath(const httplib::Request& request) {
  std::string path = request.path;
  char separator = '?';
  for (const auto& [key, value] : request.params) {
    path += separator + key + "=" + value;
    separator = '&';
  }
  return path;
}

/// What the request log shows of a body: its JSON, its text cut short, or the form's file.
engine::Json LoggedBody(const httplib::Request& request) {
  if (request.is_multipart_form_data()) {
    engine::Json files = engine::Json::Object();
    for (const auto& [name, file] : request.files) {
      files.Set(name, engine::Json::Object(
                          {{"fileName", file.filename}, {"bytes", static_cast<int64_t>(file.content.size())}}));
    }
    return files;
  }
  if (request.body.empty()) return nullptr;
  if (request.body.size() <= kLoggedBodyBytes) {
    if (engine::Json json = engine::Json::TryParse(request.body); json.Exists()) {
      // The list is shown to testers: a login's secrets keep their keys and lose their values.
      for (const char* secret : {"token", "secret"}) {
        if (json[secret].IsString()) json.Set(secret, "");
      }
      return json;
    }
  }
  return request.body.substr(0, kLoggedBodyBytes);
}

std::string Answer(const engine::Json& value, std::string_view what) {
  const std::string answer = value.String();
  if (!value.IsString() || (answer != "accept" && answer != "cancel" && answer != "ask")) {
    throw std::invalid_argument(fmt::format("{} takes \"accept\", \"cancel\" or \"ask\"", what));
  }
  return answer;
}

MailTemplate SteeredMail(const engine::Json& node) {
  if (!node.IsObject() || !node["title"].IsString()) throw std::invalid_argument("a mail needs at least a title");
  engine::Json file = node.Clone();
  file.Set("key", "steered");
  file.Set("to", "all");
  try {
    return ParseConfig(engine::Json::Object({{"switches", engine::Json::Object()},
                                             {"nicknames", engine::Json::Array({"a", "b", "c", "d"})},
                                             {"rankKey", "0123456789abcdef"},
                                             {"mails", engine::Json::Array({file})}}))
        .mails.front();
  } catch (const std::runtime_error& error) {
    throw std::invalid_argument(error.what());
  }
}

}  // namespace

std::string PackagedConfigFile() { return engine::AssetPath("config/local_backend.json"); }
std::string PackagedPlotDir() { return engine::AssetPath("plots"); }

struct Services::Impl {
  Options options;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<PushChannel> push;
  LoopbackServer server;
  std::thread thread;
  Addresses addresses;

  explicit Impl(Options given) : options(std::move(given)) {
    if (!options.clock) options.clock = RealTimeMs;
    try {
      // The folder is the backend's alone: it is closed to other users even when an older build made it.
      engine::MakePrivateFolder(options.dataDir, true);
    } catch (const engine::StorageError& error) {
      throw StartError(error.what());
    }
    addresses.guestSecret = options.dataDir + "/" + kGuestSecretFile;
    try {
      backend = std::unique_ptr<Backend>(new Backend{
          .config = ReadConfig(options.configFile.empty() ? PackagedConfigFile() : options.configFile),
          .db = Database(options.dataDir + "/backend.db"),
          .clockMs = options.clock,
          .plotDir = options.plotDir.empty() ? PackagedPlotDir() : options.plotDir,
          .avatarDir = options.avatarDir,
      });
      BindGuestSecret(backend->db, addresses.guestSecret);
    } catch (const std::runtime_error& failure) {
      throw StartError(failure.what());
    }
    Backend& b = *backend;
    push = std::make_unique<PushChannel>(options.socketPort, [&b](int64_t member, const std::string& token) {
      return b.MemberOfToken(token) == member;
    });
    b.push = push.get();

    // Without the shared-port option that the library sets by default, so that a second server on a port in use is
    // refused instead of quietly taking half of its connections.
    server.set_socket_options([](socket_t sock) {
      const int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_payload_max_length(kMaxPayloadBytes);
    // A connection that sends nothing within a second is dropped, one whose next bytes do not come within 3 s too, and
    // a request must arrive whole within 5 s (loopback_server.h): a slow client holds a worker for no longer.
    server.new_task_queue = [] { return new WorkerPool(kMostWorkers, kKeptWorkers, kIdleWorkerEnd); };
    // A request is noted before it is answered, so that it is listed by the time its sender has the answer.
    b.note = [this](const httplib::Request& request) { Note(request); };
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      const auto handled = ApplyFault(request, response);
      if (handled == httplib::Server::HandlerResponse::Handled) Note(request);
      return handled;
    });
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
      engine::LogInfo("backend: {} {} -> {}", request.method, request.path.substr(0, 160), response.status);
    });
    AddLoginRoutes(server, b);
    AddMemberRoutes(server, b);
    AddRecordRoutes(server, b);
    AddOrderRoutes(server, b);
    AddContentRoutes(server, b);
    const auto unknown = [&b](const httplib::Request& request, httplib::Response& response) {
      b.note(request);
      response.status = 404;
      Envelope(response, b, 404, "接口不存在", engine::Json());
    };
    server.Get(".*", unknown);
    server.Post(".*", unknown);
    server.Put(".*", unknown);

    const bool bound = options.httpPort ? server.bind_to_port("127.0.0.1", options.httpPort)
                                        : (options.httpPort = server.bind_to_any_port("127.0.0.1")) > 0;
    if (!bound) throw StartError(fmt::format("the backend cannot listen on port {}", options.httpPort));
    // The library's queue of 5 would drop a burst of connections, and a normal request among them, for a second.
    if (!server.WidenBacklog()) engine::LogWarning("backend: the queue of new connections stays short");
    thread = std::thread([this] { server.listen_after_bind(); });
    // A stop that came before the loop had begun would be missed, and the loop would never end.
    for (int waited = 0; !server.is_running() && waited < 5000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    addresses.http = fmt::format("http://127.0.0.1:{}/", options.httpPort);
    addresses.socket = fmt::format("ws://127.0.0.1:{}/websocket/", push->Port());
    engine::LogInfo("local services: backend at {}, push channel at {}", addresses.http, addresses.socket);
  }

  ~Impl() {
    server.stop();
    if (thread.joinable()) thread.join();
  }

  httplib::Server::HandlerResponse ApplyFault(const httplib::Request& request, httplib::Response& response) {
    engine::Json fault;
    {
      const std::lock_guard lock(backend->steeringMutex);
      for (const engine::Json& candidate : backend->steering.faults.Items()) {
        if (request.path.find(candidate["path"].String()) != std::string::npos) {
          fault = candidate.Clone();
          break;
        }
      }
    }
    if (!fault.Exists()) return httplib::Server::HandlerResponse::Unhandled;
    if (fault.Has("delay")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(fault["delay"].Int(), 0, kMaxFaultDelayMs)));
    }
    if (fault.Has("drop")) {
      // The status line and headers go out, then the connection ends halfway through the body.
      response.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("{", 1);
        return false;
      });
      return httplib::Server::HandlerResponse::Handled;
    }
    if (fault.Has("body")) {
      response.set_content(fault["body"].String(), "application/json");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (fault.Has("status")) {
      response.status = fault["status"].Int();
      Envelope(response, *backend, fault["status"].Int(), "模拟故障", engine::Json());
      return httplib::Server::HandlerResponse::Handled;
    }
    if (fault.Has("code")) {
      Envelope(response, *backend, fault["code"].Int(), "模拟故障", engine::Json());
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  }

  void Note(const httplib::Request& request) {
    const bool authorised = backend->MemberOf(request).has_value();
    const std::string path = FullPath(request);
    engine::Json entry = engine::Json::Object({{"method", request.method},
                                               {"path", path.substr(1, 2048)},
                                               {"authorised", authorised},
                                               {"body", LoggedBody(request)}});
    const std::lock_guard lock(backend->steeringMutex);
    backend->steering.requests.push_back(entry);
    if (backend->steering.requests.size() > kLoggedRequests) backend->steering.requests.pop_front();
  }

  void Steer(const engine::Json& commands) {
    if (!commands.IsObject()) throw std::invalid_argument("server takes a JSON object");
    // Everything is checked before anything changes.
    Steering next;
    {
      const std::lock_guard lock(backend->steeringMutex);
      next.switches = backend->steering.switches.Clone();
      next.built = backend->steering.built;
      next.entries = backend->steering.entries.Exists() ? backend->steering.entries.Clone() : engine::Json();
      next.faults = backend->steering.faults.Clone();
      next.pay = backend->steering.pay;
      next.ad = backend->steering.ad;
      next.goods = backend->steering.goods;
    }
    std::vector<MailTemplate> mails;
    std::vector<int64_t> unpushed;
    std::vector<std::pair<int64_t, std::string>> pushes;
    for (const auto& [key, value] : commands.Members()) {
      if (key == "switches") {
        if (!value.IsObject()) throw std::invalid_argument("switches takes an object of names and values");
        for (const auto& [name, setting] : value.Members()) {
          if (!setting.IsNumber() && !setting.IsString()) {
            throw std::invalid_argument(fmt::format("switch {} takes a number or a text", name));
          }
          next.switches.Set(name, setting.Clone());
        }
      } else if (key == "calendar") {
        if (!value.IsObject()) throw std::invalid_argument("calendar takes {\"built\": [...]} or {\"entries\": [...]}");
        if (value.Has("built")) {
          if (!value["built"].IsArray()) throw std::invalid_argument("calendar.built takes a list of names");
          std::vector<std::string> built;
          for (const engine::Json& name : value["built"].Items()) built.push_back(name.String());
          next.built = built;
        }
        if (value.Has("entries")) {
          const engine::Json entries = value["entries"];
          if (!entries.IsArray() && !entries.IsNull())
            throw std::invalid_argument("calendar.entries takes a list or null");
          next.entries = entries.IsArray() ? entries.Clone() : engine::Json();
        }
      } else if (key == "mail") {
        for (const engine::Json& mail : value.IsArray() ? value.Items() : std::vector<engine::Json>{value}) {
          mails.push_back(SteeredMail(mail));
        }
      } else if (key == "unpushed") {
        if (!value.IsArray()) throw std::invalid_argument("unpushed takes a list of goods ids");
        for (const engine::Json& id : value.Items()) {
          if (!id.IsInt()) throw std::invalid_argument("unpushed takes whole goods ids");
          unpushed.push_back(id.Long());
        }
      } else if (key == "pay") {
        next.pay = Answer(value, "pay");
      } else if (key == "ad") {
        next.ad = Answer(value, "ad");
      } else if (key == "push") {
        for (const engine::Json& message : value.IsArray() ? value.Items() : std::vector<engine::Json>{value}) {
          if (!message.IsObject() || !message["type"].IsString()) {
            throw std::invalid_argument("push takes {\"type\": ...} or a list of them");
          }
          engine::Json sent = message.Clone();
          const int64_t member = sent["member"].Long();
          sent.Remove("member");
          // An order push carries its order as JSON text, as the backend always sends it.
          if (sent["data"].IsObject()) sent.Set("data", sent["data"].Dump());
          pushes.emplace_back(member, sent.Dump());
        }
      } else if (key == "goods") {
        try {
          for (const auto& [id, price] : ReadGoods(value, "goods")) next.goods[id] = price;
        } catch (const std::runtime_error& error) {
          throw std::invalid_argument(error.what());
        }
      } else if (key == "faults") {
        if (!value.IsArray()) throw std::invalid_argument("faults takes a list");
        for (const engine::Json& fault : value.Items()) {
          const bool oneKind =
              fault.Has("code") || fault.Has("status") || fault.Has("body") || fault.Has("drop") || fault.Has("delay");
          if (!fault["path"].IsString() || !oneKind) {
            throw std::invalid_argument("a fault is {\"path\", and code, status, body, drop or delay}");
          }
        }
        next.faults = value.Clone();
      } else {
        throw std::invalid_argument(fmt::format("the server knows no '{}'", key));
      }
    }
    std::optional<int64_t> member;
    if (!mails.empty() || !unpushed.empty()) {
      member = backend->LatestMember();
      if (!member) throw std::invalid_argument("mail and unpushed goods need a member: log in first");
    }
    {
      const std::lock_guard lock(backend->steeringMutex);
      next.requests = std::move(backend->steering.requests);
      backend->steering = std::move(next);
    }
    for (const MailTemplate& mail : mails) backend->GiveMail(*member, mail);
    for (const int64_t goods : unpushed) {
      backend->db.Run("INSERT INTO orders (id, member_id, good_code, price, paid, created) VALUES (?, ?, ?, ?, 1, ?)",
                      {RandomHex(12), *member, goods, backend->PriceOf(goods).value_or(0), backend->Now()});
    }
    for (const auto& [to, text] : pushes) push->Send(to, text);
  }

  engine::Json TakeRequests() {
    const std::lock_guard lock(backend->steeringMutex);
    engine::Json list = engine::Json::Array();
    for (const engine::Json& entry : backend->steering.requests) list.Push(entry);
    backend->steering.requests.clear();
    return list;
  }
};

Services::Services(Options options) : impl(std::make_unique<Impl>(std::move(options))) {}
Services::~Services() = default;
const Addresses& Services::Address() const { return impl->addresses; }
void Services::Steer(const engine::Json& commands) { impl->Steer(commands); }
engine::Json Services::TakeRequests() { return impl->TakeRequests(); }

}  // namespace local_services
