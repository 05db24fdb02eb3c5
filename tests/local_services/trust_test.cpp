// The local services' trust, tried as another program on the same machine would try it: over loopback, with no
// secret, no token or another member's token. One test for each line of the trust section of issue 21.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTcpSocket>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "backend_fixture.h"
#include "engine/base/calendar.h"
#include "engine/codec/codec.h"
#include "push_client.h"

namespace local_services::testing {
namespace {

using Clock = std::chrono::steady_clock;

int Port(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

mode_t Mode(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 07777;
  return status.st_mode & 0777;
}

std::string Bytes(const std::string& path) { return engine::ReadFileText(path).value_or(""); }

/// A connection to a loopback port that sends the start of a request and never its end.
class Stalled {
 public:
  explicit Stalled(int port) {
    sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected = connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const std::string part = "GET /mini-game/api/client/system/config/show HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    if (connected) connected = send(sock, part.data(), part.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(part.size());
  }
  ~Stalled() { close(sock); }
  Stalled(const Stalled&) = delete;
  Stalled& operator=(const Stalled&) = delete;

  /// Whether the server ends the connection within `ms`.
  bool EndedWithin(int ms) {
    pollfd wait{.fd = sock, .events = POLLIN, .revents = 0};
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      const int left =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
      if (poll(&wait, 1, std::max(left, 1)) <= 0) continue;
      char byte = 0;
      const ssize_t got = recv(sock, &byte, 1, MSG_DONTWAIT);
      if (got <= 0) return true;
    }
    return false;
  }

  /// Sends one more byte of the header; false once the server has ended the connection.
  bool Trickle() {
    char byte = 0;
    if (recv(sock, &byte, 1, MSG_DONTWAIT) == 0) return false;
    return send(sock, "x", 1, MSG_NOSIGNAL) == 1;
  }

  bool connected = false;

 private:
  int sock = -1;
};

/// The threads of this process.
size_t Threads() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

class TrustTest : public BackendTest {
 protected:
  /// An order of `goods` at `price` by the member, and its id (empty when refused); `code` gets the answer's code.
  std::string Order(const Account& account, int goods, int price, int* code = nullptr) {
    const Reply reply = Call(
        "POST", "order",
        engine::Json::Object({{"channelCode", "vorske"}, {"goodCode", goods}, {"payType", 0}, {"totalPrice", price}})
            .Dump(),
        account.token);
    if (code) *code = reply.Code();
    return reply.Data()["orderId"].String();
  }

  /// Pays the order on the simulated platform, as the channel SDK stand-in does after the player confirms.
  void Pay(const std::string& orderId) {
    services->Steer(engine::Json::Object({{"pay", "accept"}}));
    const engine::Json guest = Guest();
    ASSERT_EQ(
        Call(
            "POST", "/platform/pay",
            engine::Json::Object({{"userId", guest["userId"]}, {"token", guest["token"]}, {"orderId", orderId}}).Dump())
            .Data()["answer"]
            .String(),
        "accept");
  }

  int Upload(const std::string& token, int64_t saveTime) {
    const engine::Json copy = engine::Json::Object({{"PlayerData", engine::Json::Object({{"Coin", 5000}})},
                                                    {"ChessBoard", engine::Json::Object()},
                                                    {"readConfigLastTime", saveTime}});
    const httplib::MultipartFormDataItems items = {
        {"file", engine::Gzip(copy.Dump()), "read_config.json", "application/octet-stream"}};
    const auto result = client->Post("/mini-game/api/client/member/setReadConfigV5", {{"Authorization", token}}, items);
    return result ? engine::Json::Parse(result->body)["code"].Int() : -1;
  }

  std::string Data() const { return dir + "/data"; }
};

// 1. The platform's guest account is bound to a secret that only the player's user can read.
TEST_F(TrustTest, TheGuestAccountGoesOnlyToTheHolderOfItsSecret) {
  const std::string file = services->Address().guestSecret;
  EXPECT_EQ(file, Data() + "/platform_secret");
  EXPECT_EQ(Mode(file), 0600u) << "only the player's user reads it";
  EXPECT_EQ(Mode(Data()), 0700u);
  EXPECT_GE(GuestSecret().size(), 64u);

  struct Case {
    const char* what;
    std::string body;
  };
  const Case outsiders[] = {
      {"no body", ""},
      {"an empty object", "{}"},
      {"a guessed secret", engine::Json::Object({{"secret", std::string(64, '0')}}).Dump()},
      {"the secret's hash", engine::Json::Object({{"secret", TokenHash(GuestSecret())}}).Dump()},
      {"a secret that is no text", R"({"secret": 1})"},
      {"quoted SQL", R"({"secret": "' OR '1'='1"})"},
  };
  for (const Case& c : outsiders) {
    const Reply reply = Call("POST", "/platform/guest", c.body);
    EXPECT_NE(reply.Code(), 200) << c.what;
    EXPECT_FALSE(reply.Data().Has("userId")) << c.what;
    EXPECT_FALSE(reply.Data().Has("token")) << c.what;
  }

  // So an outsider has no platform token to log in with, and without a login no cloud copy to upload, and no login
  // to make the running game freeze as "logged in on another device".
  const engine::Json guest = Guest();
  ASSERT_TRUE(guest["userId"].IsString());
  const auto login = [&](const engine::Json& token) {
    return Call("POST", "loginAuth/v2/loginByTokenWithTapVorskeV1",
                engine::Json::Object({{"token", token}, {"userId", guest["userId"]}, {"iv", "2.7.2"}}).Dump());
  };
  const Account player = LogIn();
  PushClient game(services->Address().socket, player.member, player.token);
  ASSERT_TRUE(game.opened);
  EXPECT_EQ(login(std::string(48, 'a')).Code(), 1001) << "a made-up platform token";
  EXPECT_EQ(login(TokenHash(guest["token"].String())).Code(), 1001);
  EXPECT_EQ(Upload("", kStart + 3600), 401);
  EXPECT_TRUE(game.Types(1).empty()) << "nothing told the game that it was replaced";
  EXPECT_EQ(login(guest["token"]).Code(), 200) << "the holder logs in";

  // The account stays the same across restarts; a lost file gets a new secret, the old one is worthless.
  const std::string secret = GuestSecret();
  Start();
  EXPECT_EQ(GuestSecret(), secret);
  EXPECT_EQ(Guest()["userId"], guest["userId"]);
  std::filesystem::remove(file);
  Start();
  EXPECT_NE(GuestSecret(), secret);
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(Guest()["userId"], guest["userId"]) << "the same account, bound anew";
  EXPECT_EQ(Call("POST", "/platform/guest", engine::Json::Object({{"secret", secret}}).Dump()).Code(), 1001);
}

// 2. Unpaid orders, pay notifications and acknowledgements answer only the order's own member, whose id is random.
TEST_F(TrustTest, OrdersAnswerOnlyTheirOwnMemberWhoseIdCannotBeGuessed) {
  const Account player = LogIn();
  EXPECT_GE(player.member, kLowestMemberId);
  EXPECT_LE(player.member, kHighestMemberId);
  const std::string id = Order(player, 117, 12);
  ASSERT_FALSE(id.empty());
  Pay(id);
  const std::string unpushed = "third/vorske/order/unpushed/" + std::to_string(player.member);
  const std::string notify = "third/vorske/payNotify/" + id;
  const std::string acknowledge = "third/vorske/savePayNotfiyPush?trans_id=" + id;

  const Account other = OtherMember();
  struct Case {
    const char* who;
    std::string token;
    int code;
  };
  const Case outsiders[] = {
      {"no token", "", 401},
      {"a made-up token", RandomHex(24), 401},
      {"another member's token", other.token, 0},
  };
  for (const Case& c : outsiders) {
    SCOPED_TRACE(c.who);
    const Reply list = Call("GET", unpushed, "", c.token);
    EXPECT_NE(list.Code(), 200);
    EXPECT_FALSE(list.Data().IsArray()) << "nothing listed";
    const Reply notified = Call("GET", notify, "", c.token);
    EXPECT_NE(notified.Code(), 200);
    EXPECT_FALSE(notified.Data().Has("content"));
    EXPECT_NE(Call("GET", acknowledge, "", c.token).Code(), 200);
    if (c.code) {
      EXPECT_EQ(list.Code(), c.code);
      EXPECT_EQ(notified.Code(), c.code);
    }
  }
  // The other member sees its own list, empty, and not the player's order.
  EXPECT_EQ(Call("GET", "third/vorske/order/unpushed/" + std::to_string(other.member), "", other.token).Data(),
            engine::Json::Array());

  // None of it touched the order: the player still has it to be delivered.
  const engine::Json waiting = Call("GET", unpushed, "", player.token).Data();
  ASSERT_EQ(waiting.Size(), 1);
  EXPECT_EQ(engine::Json::Parse(waiting[0]["content"].String())["trans_id"].String(), id);
  EXPECT_EQ(Call("GET", notify, "", player.token).Data()["isPush"].Int(), 0);
  EXPECT_EQ(Call("GET", acknowledge, "", player.token).Code(), 200);
  EXPECT_EQ(Call("GET", unpushed, "", player.token).Data().Size(), 0);

  // Ids are drawn, not counted: members of fresh backends do not follow one another.
  std::vector<int64_t> ids = {player.member};
  for (int i = 0; i < 3; ++i) {
    services.reset();
    std::filesystem::remove_all(Data());
    Start();
    ids.push_back(LogIn().member);
  }
  for (size_t i = 1; i < ids.size(); ++i) {
    EXPECT_GT(std::abs(ids[i] - ids[i - 1]), 1000) << ids[i];
    EXPECT_NE(ids[i], 10001);
  }
}

// 3. The backend prices an order from its own catalogue; the client's price only has to agree.
TEST_F(TrustTest, AnOrderIsPricedFromTheCatalogueAndAnotherPriceIsRefused) {
  const Account player = LogIn();
  int code = 0;
  struct Case {
    const char* what;
    int goods;
    int price;
    int code;
  };
  const Case refused[] = {
      {"648 yuan of gems at 0", 106, 0, 1010},
      {"at 1", 106, 1, 1010},
      {"at more", 106, 6480, 1010},
      {"goods not on sale", 4242, 6, 1009},
  };
  for (const Case& c : refused) {
    EXPECT_TRUE(Order(player, c.goods, c.price, &code).empty()) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
  const std::string id = Order(player, 106, 648, &code);
  ASSERT_FALSE(id.empty()) << code;
  Pay(id);
  EXPECT_EQ(LogIn().login["data"]["totalRecharge"].Int(), 648) << "the catalogue's price counts, once";

  // Tests may sell goods of their own; the catalogue's price still decides.
  services->Steer(engine::Json::Parse(R"({"goods": {"4242": 6}})"));
  EXPECT_FALSE(Order(player, 4242, 6).empty());
  EXPECT_TRUE(Order(player, 4242, 0).empty());
  EXPECT_THROW(services->Steer(engine::Json::Parse(R"({"goods": {"x": 6}})")), std::invalid_argument);
}

// 4. Connections that never finish their headers hold a worker for a few seconds each, and never all of them.
TEST_F(TrustTest, ConnectionsThatNeverFinishTheirHeadersDoNotStallANormalRequest) {
  const int port = Port(services->Address().http);
  // The game's own time-out is 10 s; a normal request must come back well within it.
  client->set_connection_timeout(10, 0);
  client->set_read_timeout(10, 0);
  const auto timed = [&] {
    const auto begun = Clock::now();
    const Reply reply = Call("GET", "system/config/show");
    EXPECT_EQ(reply.Code(), 200);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count();
  };
  const size_t before = Threads();
  for (const int crowd : {32, 128}) {
    SCOPED_TRACE(crowd);
    std::vector<std::unique_ptr<Stalled>> stalled;
    for (int i = 0; i < crowd; ++i) stalled.push_back(std::make_unique<Stalled>(port));
    for (const auto& one : stalled) ASSERT_TRUE(one->connected);
    // Long enough for each of them to be in a worker's hands.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(timed(), 2000) << "a free worker answers at once";
  }

  // A larger crowd than the pool: it stops growing at its bound, and the read time-out frees its workers in time.
  {
    std::vector<std::unique_ptr<Stalled>> stalled;
    for (int i = 0; i < 220; ++i) stalled.push_back(std::make_unique<Stalled>(port));
    for (const auto& one : stalled) ASSERT_TRUE(one->connected);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LE(Threads(), before + 170) << "the pool is bounded";
    EXPECT_LT(timed(), 8000) << "within the game's time-out";
    EXPECT_TRUE(stalled.front()->EndedWithin(6000)) << "a request that stops halfway is dropped";
  }

  // A client that sends its header a byte a second, always within the read time-out, is dropped all the same once
  // the request has taken its deadline; a bounded number of bytes, a bounded time.
  Stalled trickling(port);
  ASSERT_TRUE(trickling.connected);
  const auto begun = Clock::now();
  bool open = true;
  for (int second = 0; second < 10 && open; ++second) {
    open = !trickling.EndedWithin(1000) && trickling.Trickle();
  }
  EXPECT_FALSE(open) << "still served after ten seconds";
  EXPECT_LT(Clock::now() - begun, std::chrono::seconds(8));
}

// 5. The push channel opens only with the member's own token, and outsiders cannot take the member's room.
TEST_F(TrustTest, ThePushChannelOpensOnlyWithTheMembersOwnTokenAndKeepsRoomForIt) {
  const Account player = LogIn();
  const Account other = OtherMember();
  const std::string& base = services->Address().socket;
  struct Case {
    const char* what;
    int64_t member;
    std::string token;
  };
  const Case refused[] = {
      {"no token", player.member, ""},
      {"a made-up token", player.member, RandomHex(24)},
      {"another member's token", player.member, other.token},
      {"the player's token for another id", other.member, player.token},
  };
  for (const Case& c : refused) {
    PushClient outsider(base, c.member, c.token);
    EXPECT_TRUE(PumpUntil([&] { return outsider.closed; })) << c.what;
  }

  // Many outsiders at once: tokenless connections and raw ones that never finish the handshake.
  std::vector<std::unique_ptr<PushClient>> crowd;
  for (int i = 0; i < 70; ++i) crowd.push_back(std::make_unique<PushClient>(base, player.member, ""));
  std::vector<std::unique_ptr<QTcpSocket>> raw;
  for (int i = 0; i < 70; ++i) {
    raw.push_back(std::make_unique<QTcpSocket>());
    raw.back()->connectToHost("127.0.0.1", static_cast<quint16>(Port(base.substr(0, base.rfind('/')))));
  }
  PushClient game(base, player.member, player.token);
  ASSERT_TRUE(game.opened) << "the member's room is kept";
  PushClient others(base, other.member, other.token);
  ASSERT_TRUE(others.opened);
  services->Steer(
      engine::Json::Object({{"push", engine::Json::Object({{"type", "email"}, {"member", player.member}})}}));
  EXPECT_EQ(game.Types(1), std::vector<std::string>{"email"});
  EXPECT_TRUE(others.received.empty()) << "another member's pushes go to that member only";
  for (const auto& outsider : crowd) EXPECT_TRUE(outsider->received.empty());

  // The member's own many connections: the newest stay, the oldest makes room.
  std::vector<std::unique_ptr<PushClient>> own;
  for (int i = 0; i < 5; ++i) own.push_back(std::make_unique<PushClient>(base, player.member, player.token));
  for (const auto& one : own) EXPECT_TRUE(one->opened);
  EXPECT_TRUE(PumpUntil([&] { return game.closed; })) << "the oldest of five went";
  EXPECT_FALSE(own.back()->closed);
}

// 6. Tokens are kept as hashes; the data folder is 0700 and its files 0600, also when an older build left them open.
TEST_F(TrustTest, TokensAreKeptAsHashesAndTheDataIsThePlayersAlone) {
  const engine::Json guest = Guest();
  const Account player = LogIn();
  ASSERT_FALSE(player.token.empty());
  const std::string secret = GuestSecret();
  services.reset();  // Everything written out.
  const std::string db = Data() + "/backend.db";
  std::string stored;
  for (const char* end : {"", "-wal", "-shm"}) stored += Bytes(db + end);
  ASSERT_FALSE(stored.empty());
  for (const std::string& clear : {player.token, guest["token"].String(), secret}) {
    EXPECT_EQ(stored.find(clear), std::string::npos) << "no login secret in the clear";
  }
  EXPECT_NE(stored.find(TokenHash(player.token)), std::string::npos) << "its hash instead";
  EXPECT_EQ(Mode(Data()), 0700u);
  for (const char* end : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(db + end)) {
      EXPECT_EQ(Mode(db + end), 0600u) << end;
    }
  }

  // An older build's data: a folder and a database open to everyone, tokens and the guest's token in the clear,
  // members counted from 10001.
  const std::string old = dir + "/old";
  std::filesystem::create_directories(old);
  chmod(old.c_str(), 0755);
  const std::string oldToken = RandomHex(24);
  {
    const int made = open((old + "/backend.db").c_str(), O_CREAT | O_WRONLY, 0644);
    close(made);
    chmod((old + "/backend.db").c_str(), 0644);
    Database legacy(old + "/backend.db");
    legacy.Run("CREATE TABLE guests (user_id TEXT PRIMARY KEY, token TEXT NOT NULL)");
    legacy.Run("INSERT INTO guests (user_id, token) VALUES ('guestold', 'cleartext-guest-token')");
    legacy.Run("CREATE TABLE tokens (token TEXT PRIMARY KEY, member_id INTEGER NOT NULL, issued INTEGER NOT NULL)");
    legacy.Run("INSERT INTO tokens (token, member_id, issued) VALUES (?, 10001, ?)", {oldToken, kStart});
    legacy.Run("INSERT INTO members (id, user_id) VALUES (10001, 'guestold')");
    legacy.Run("INSERT INTO cloud (member_id, data, save_time, received) VALUES (10001, 'x', 1, 1)");
    chmod((old + "/backend.db").c_str(), 0644);
  }
  ASSERT_EQ(Mode(old + "/backend.db"), 0644u);
  services = std::make_unique<Services>(
      Options{.dataDir = old, .plotDir = dir + "/plots", .clock = [this] { return nowSeconds.load() * 1000; }});
  client = std::make_unique<httplib::Client>("127.0.0.1", Port(services->Address().http));
  EXPECT_EQ(Mode(old), 0700u);
  EXPECT_EQ(Mode(old + "/backend.db"), 0600u);
  EXPECT_EQ(Mode(old + "/platform_secret"), 0600u);
  const Reply profile = Call("GET", "member/getProfileInfo", "", oldToken);
  EXPECT_EQ(profile.Code(), 200) << "an old login still works, through its hash";
  const Account again = LogIn();
  EXPECT_GE(again.member, kLowestMemberId) << "the old member got an id that nobody can guess";
  EXPECT_EQ(Call("GET", "member/getReadConfig", "", again.token).Data().String(), engine::Base64Encode("x"))
      << "its cloud copy went with it";
  services.reset();
  std::string upgraded;
  for (const char* end : {"", "-wal"}) upgraded += Bytes(old + "/backend.db" + end);
  EXPECT_EQ(upgraded.find(oldToken), std::string::npos);
  EXPECT_EQ(upgraded.find("cleartext-guest-token"), std::string::npos);
  Start();
}

// 7. A cloud copy whose save time lies more than a day ahead of the backend's clock is refused.
TEST_F(TrustTest, ACloudCopyFromTheFutureIsRefused) {
  const Account player = LogIn();
  const int64_t year2286 = 9999999999;
  EXPECT_EQ(Upload(player.token, year2286), 1011);
  EXPECT_EQ(Upload(player.token, kStart + 86400 + 60), 1011);
  EXPECT_EQ(Upload(player.token, kStart + 3600), 200) << "a clock a little fast is still fine";
  EXPECT_EQ(engine::ParseDateTime(LogIn().login["data"]["readConfigLastTime"].String()), kStart + 3600);

  // A copy that an older build let in from the future wins no login for ever: it counts from its arrival.
  {
    Database db(Data() + "/backend.db");
    db.Run("UPDATE cloud SET save_time = ?, received = ? WHERE member_id = ?", {year2286, kStart, player.member});
  }
  EXPECT_EQ(engine::ParseDateTime(LogIn().login["data"]["readConfigLastTime"].String()), kStart);
}

// The newest tokens stay valid, however the clock moved: a clock set back does not make the newest look old.
TEST_F(TrustTest, TheNewestTokensStayValidWhenTheClockIsSetBack) {
  for (int i = 0; i < 6; ++i) LogIn();
  const engine::Json guest = Guest();
  nowSeconds -= 40 * 86400;
  const Account back = LogIn();
  ASSERT_EQ(back.login["code"].Int(), 200);
  EXPECT_EQ(Call("GET", "member/getProfileInfo", "", back.token).Code(), 200);
  EXPECT_EQ(
      Call("POST", "/platform/pay",
           engine::Json::Object({{"userId", guest["userId"]}, {"token", guest["token"]}, {"orderId", "ffff"}}).Dump())
          .Code(),
      404)
      << "the platform's token still counts: the order is what is missing";
}

}  // namespace
}  // namespace local_services::testing
