/*
 * Checks the controls that other tests rely on: Steer, which changes how the backend behaves, and
 * TakeRequests, which hands over what clients have sent. Steer takes one JSON object whose keys
 * each set one thing, and throws on a command it does not accept. Steered mail and pushes are then
 * observed from the game's side, through the member's endpoints and a connected PushClient. The
 * last test covers which push connections are kept and which are closed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "backend_fixture.h"
#include "push_client.h"

namespace local_services::testing {
namespace {

TEST_F(BackendTest, FaultsMatchAPartOfThePath) {
  // Logs in before any fault is set, so that the token comes from an undisturbed reply.
  const std::string token = LogIn().token;
  // "path" matches anywhere in the request's path, as "notRead" does in
  // "member/email/notRead/count". "code" sets the envelope's code, "status" the HTTP status and
  // "body" the whole text, "drop" cuts the answer off, and "delay" holds it back by milliseconds.
  services->Steer(engine::Json::Parse(R"({"faults": [
      {"path": "notRead", "code": 500},
      {"path": "thirdMonths", "status": 502},
      {"path": "getProfileInfo", "body": "not json"},
      {"path": "getRandomNick", "drop": true},
      {"path": "listGrant", "delay": 300}]})"));

  EXPECT_EQ(Call("GET", "member/email/notRead/count", "", token).Code(), 500);
  const Reply bad = Call("GET", "member/email/thirdMonths", "", token);
  EXPECT_EQ(bad.status, 502);
  // Uses the raw client because this body has no envelope to look into; the exact text is what
  // counts.
  const auto text = client->Get("/mini-game/api/client/member/getProfileInfo", {{"Authorization", token}});
  ASSERT_TRUE(text);
  EXPECT_EQ(text->body, "not json");
  const auto dropped = client->Get("/mini-game/api/client/member/getRandomNick", {{"Authorization", token}});
  // Passes when there is no reply at all and also when at most one byte of the body got through,
  // since a cut connection can look like either.
  EXPECT_FALSE(dropped && dropped->body.size() > 1) << "the answer was cut off";
  const auto begun = std::chrono::steady_clock::now();
  EXPECT_EQ(Call("POST", "member/upgrade/listGrant", "", token).Code(), 200) << "a delay alone still answers";
  // Only a lower bound, as a busy machine may take longer. The steady clock does not jump when the
  // system's time is set.
  EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(300));

  // A new list replaces the old one, so an empty list removes the faults.
  services->Steer(engine::Json::Object({{"faults", engine::Json::Array()}}));
  EXPECT_EQ(Call("GET", "member/email/notRead/count", "", token).Code(), 200);
}

TEST_F(BackendTest, RequestsAreListedOnceWithWhatTheyCarried) {
  services->TakeRequests();
  const std::string token = LogIn().token;
  // Throws away what the login sent; without this the list below would hold more than the three
  // calls made next.
  services->TakeRequests();
  Call("PUT", "member/profile", R"({"appIcon": 2})", token);
  Call("GET", "third/vorske/savePayNotfiyPush?trans_id=abc");
  Call("GET", "member/getProfileInfo", "", "wrong");
  const engine::Json seen = services->TakeRequests();
  ASSERT_EQ(seen.Size(), 3);
  // Compares the whole entry, so an extra field would fail too. The path has no leading slash, and
  // the body is listed as parsed JSON, not as text.
  EXPECT_EQ(seen[0], engine::Json::Object({{"method", "PUT"},
                                           {"path", "mini-game/api/client/member/profile"},
                                           {"authorised", true},
                                           {"body", engine::Json::Object({{"appIcon", 2}})}}));
  // The query stays part of the listed path, and a call without a token is listed as well.
  EXPECT_EQ(seen[1]["path"].String(), "mini-game/api/client/third/vorske/savePayNotfiyPush?trans_id=abc");
  EXPECT_FALSE(seen[2]["authorised"].Bool());
  EXPECT_EQ(services->TakeRequests().Size(), 0);
}

TEST_F(BackendTest, SteeringChecksEverythingBeforeItChangesAnything) {
  // The sixth command pairs a valid switch with an invalid "ad" answer. Applied key by key, it
  // would leave controlPaySwitch at 1 before it threw; the loop at the end looks for the 0 that
  // was there before.
  const char* refused[] = {
      R"({"pay": "maybe"})",
      R"({"switches": {"a": [1]}})",
      R"({"faults": [{"path": "x"}]})",
      R"({"weather": 1})",
      R"({"calendar": {"entries": 5}})",
      R"({"switches": {"controlPaySwitch": 1}, "ad": "never"})",
      R"({"mail": {"title": "hi"}})",
  };
  for (const char* command : refused) {
    EXPECT_THROW(services->Steer(engine::Json::Parse(command)), std::invalid_argument) << command;
  }
  for (const engine::Json& entry : Call("GET", "game/config/appid/shellbay/show").Data().Items()) {
    if (entry["englishFieldName"].String() == "controlPaySwitch") {
      EXPECT_EQ(entry["defaultValue"].Int(), 0);
    }
  }
}

TEST_F(BackendTest, SteeredMailPushesAndUnpushedGoodsReachTheLatestMember) {
  const Account account = LogIn();
  // Connected before the steering, so that the three messages find an open channel.
  PushClient push(services->Address().socket, account.member, account.token);
  ASSERT_TRUE(push.opened);
  services->Steer(engine::Json::Parse(R"({
      "mail": {"title": "补偿", "content": "抱歉", "reward": [{"id": 3601, "count": 5}]},
      "unpushed": [107, 117],
      "push": [{"type": "login_out"}, {"type": "order_push", "data": {"order_id": "x1"}}],
      "calendar": {"entries": [{"id": 1, "code": "Bingo_1", "startTime": "2027-03-01 00:00:00",
                                "endTime": "2027-03-08 00:00:00", "noticeTime": null}]}})"));
  // The steered mail announces itself first, then the pushes follow in the order in which they
  // were listed.
  EXPECT_EQ(push.Types(3), (std::vector<std::string>{"email", "login_out", "order_push"}));
  // The push's data was given as an object but arrives as JSON text, so it is parsed again.
  EXPECT_EQ(engine::Json::Parse(push.received[2]["data"].String())["order_id"].String(), "x1");

  const engine::Json waiting =
      Call("GET", "third/vorske/order/unpushed/" + std::to_string(account.member), "", account.token).Data();
  // The two goods codes wait as unpushed orders in the order given, although this member placed no
  // order.
  ASSERT_EQ(waiting.Size(), 2);
  EXPECT_EQ(engine::Json::Parse(waiting[1]["content"].String())["product_id"].Int(), 117);
  EXPECT_EQ(Call("GET", "member/email/thirdMonths", "", account.token).Data()[0]["title"].String(), "补偿");
  EXPECT_EQ(Call("GET", "game/activity/appid/shellbay").Data()[0]["code"].String(), "Bingo_1");
}

TEST_F(BackendTest, ThePushChannelTakesOnlyKnownMembersAndCountsTheirPings) {
  const Account account = LogIn();
  // The token is a real one; it is the member id that the backend does not know.
  PushClient stranger(services->Address().socket, 123456789, account.token);
  EXPECT_TRUE(PumpUntil([&] { return stranger.closed; })) << "no such member";

  PushClient game(services->Address().socket, account.member, account.token);
  ASSERT_TRUE(game.opened);
  game.socket.sendTextMessage(QString::fromStdString(
      engine::Json::Object({{"type", "ping"}, {"member_id", std::to_string(account.member)}}).Dump()));
  game.socket.sendTextMessage("not json");
  // A login from elsewhere tells the game that is still connected.
  LogIn();
  // The exact list also shows that neither the ping nor the text that is no JSON was answered: a
  // reply to them would stand before the login's message.
  EXPECT_EQ(game.Types(1), std::vector<std::string>{"logged_in_another_device"});
  EXPECT_FALSE(game.closed);

  game.socket.sendTextMessage(QString(20000, 'x'));
  EXPECT_TRUE(PumpUntil([&] { return game.closed; })) << "a message far larger than a ping ends the connection";
}

}  // namespace
}  // namespace local_services::testing
