// A local backend on a temporary folder with a clock the test sets, and a client that speaks its envelope.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/json.h"
#include "engine/storage/private_files.h"
#include "local_services/database.h"
#include "local_services/local_services.h"
#include "local_services/random_token.h"

namespace local_services::testing {

/// 2027-03-01 10:00 UTC, a Monday.
inline constexpr int64_t kStart = 1803895200;

inline void EnsureQtApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "local_services_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

/// Lets Qt handle this thread's events until `done` holds; false after `ms`.
template <class Done>
bool PumpUntil(const Done& done, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

struct Reply {
  int status = 0;
  engine::Json envelope;
  int Code() const { return envelope["code"].Int(); }
  engine::Json Data() const { return envelope["data"]; }
};

struct Account {
  std::string token;
  int64_t member = 0;
  engine::Json login;
};

class BackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApp(); }

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "shellbay-backend-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir = pattern;
    std::filesystem::create_directories(dir + "/plots");
    Start();
  }

  void TearDown() override {
    services.reset();
    std::filesystem::remove_all(dir);
  }

  /// Starts the services again on the same data, as after a restart of the program.
  void Start() {
    services.reset();
    services = std::make_unique<Services>(Options{.dataDir = dir + "/data", .plotDir = dir + "/plots", .clock = [this] {
                                                    return nowSeconds.load() * 1000 + 250;
                                                  }});
    const std::string& base = services->Address().http;
    client = std::make_unique<httplib::Client>(base.substr(0, base.size() - 1));
    client->set_read_timeout(5, 0);
  }

  Reply Call(const std::string& method, const std::string& path, const std::string& body = {},
             const std::string& token = {}) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", token);
    const std::string full = path.starts_with("/") ? path : "/mini-game/api/client/" + path;
    httplib::Result result = method == "GET"   ? client->Get(full, headers)
                             : method == "PUT" ? client->Put(full, headers, body, "application/json")
                                               : client->Post(full, headers, body, "application/json");
    if (!result) return {};
    return {result->status, engine::Json::TryParse(result->body)};
  }

  /// The secret of the platform's guest, as the game's channel SDK reads it from its file.
  std::string GuestSecret() {
    const std::string text = engine::ReadFileText(services->Address().guestSecret).value_or("");
    return text.substr(0, text.find('\n'));
  }

  /// The platform's guest account ({"userId", "token"}), for the holder of its secret.
  engine::Json Guest() {
    return Call("POST", "/platform/guest", engine::Json::Object({{"secret", GuestSecret()}}).Dump()).Data();
  }

  /// The platform's guest, logged in at the backend.
  Account LogIn(const std::string& version = "2.7.2") {
    const engine::Json guest = Guest();
    const Reply reply = Call("POST", "loginAuth/v2/loginByTokenWithTapVorskeV1",
                             engine::Json::Object({{"token", guest["token"]},
                                                   {"userId", guest["userId"]},
                                                   {"appId", "shellbay"},
                                                   {"channelId", "1"},
                                                   {"iv", version}})
                                 .DumpIndented());
    return {reply.Data()["jwtToken"].String(), std::stoll(reply.Data()["memberId"].String("0")), reply.envelope};
  }

  /// Another member of the backend, with a login token of its own, written straight into the database as another
  /// player's login would leave it.
  Account OtherMember() {
    Database db(dir + "/data/backend.db");
    const Account other{.token = RandomHex(24), .member = RandomMemberId()};
    db.Run("INSERT INTO members (id, user_id) VALUES (?, ?)", {other.member, "other" + RandomHex(4)});
    db.Run("INSERT INTO member_tokens (hash, member_id, issued) VALUES (?, ?, ?)",
           {TokenHash(other.token), other.member, nowSeconds.load()});
    return other;
  }

  std::string dir;
  std::atomic<int64_t> nowSeconds = kStart;
  std::unique_ptr<Services> services;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace local_services::testing
