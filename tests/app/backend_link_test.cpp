// The session's backend, its stand-ins and their sheets, in the running game.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/backend_address.h"
#include "engine/platform/channel_sdk.h"
#include "support/harness.h"

namespace app {
namespace {

/// The backend's answer to a request of the test's own, sent through the engine as the game sends its own.
engine::Json Ask(test::Harness& harness, const std::string& path, const std::string& body,
                 const std::string& token = {}) {
  // An empty body makes the request a GET, as for payNotify below. The token goes into the header
  // as given, with no scheme word added.
  engine::HttpRequest request{
      .method = body.empty() ? "GET" : "POST", .url = engine::GetBackendAddress().http + path, .body = body};
  if (!token.empty()) request.headers.emplace_back("Authorization", token);
  engine::HttpCall call = engine::SendHttp(request);
  harness.Frames(2);
  // Callers get just the data part of the answer, so a refusal shows up as a field they miss.
  return engine::Json::TryParse(call.Response().body)["data"];
}

/// Enters the game and lets the login screen's own motion run out, which these tests are not about.
void Enter(test::Harness& harness) {
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Frames(4 * 60);
  harness.TakeErrors();
}

TEST(BackendLink, ThePlayerConfirmsASimulatedPaymentOnItsSheet) {
  test::Harness harness;
  Enter(harness);
  // rfind from position 0 is a prefix test: the host is fixed, the port is left open.
  EXPECT_EQ(engine::GetBackendAddress().http.rfind("http://127.0.0.1:", 0), 0u) << "the local services started";

  // -99 means that no callback has come yet, since 0 is the success the test waits for.
  std::atomic<int> login = -99;
  std::string json;
  engine::GetChannelSdk().Login([&](int code, const std::string& text) {
    // The text is stored before the atomic code, so whoever sees the code change can also read the
    // text, even if the callback runs on another thread.
    json = text;
    login = code;
  });
  harness.Frames(2);
  ASSERT_EQ(login, 0);
  const engine::Json guest = engine::Json::Parse(json);
  // The guest's token is traded here for the jwtToken that the order and payNotify requests carry.
  const engine::Json member =
      Ask(harness, "mini-game/api/client/loginAuth/v2/loginByTokenWithTapVorskeV1",
          engine::Json::Object({{"token", guest["token"]}, {"userId", guest["userId"]}}).Dump());
  // The order must exist at the backend before Pay, which passes its id on as cpOrderId; good 117
  // and price 12 are repeated there.
  const std::string order = Ask(harness, "mini-game/api/client/order",
                                R"({"channelCode": "vorske", "goodCode": 117, "payType": 0, "totalPrice": 12})",
                                member["jwtToken"].String())["orderId"]
                                .String();
  ASSERT_FALSE(order.empty());

  // With "ask" the payment waits for the sheet's button, so paid must still be -99 until
  // confirmBtn is tapped.
  harness.Server(engine::Json::Object({{"pay", "ask"}}));
  std::atomic<int> paid = -99;
  engine::GetChannelSdk().Pay({.goodsId = "117", .goodsName = "117", .amount = 12, .cpOrderId = order}, {},
                              [&](int code) { paid = code; });
  harness.Frames(3);
  const engine::Json texts = harness.Screen()["texts"];
  bool marked = false;
  for (const engine::Json& text : texts.Items()) marked |= text.String().find("模拟") != std::string::npos;
  EXPECT_TRUE(marked) << "the sheet says it is simulated: " << texts.Dump();
  EXPECT_EQ(paid, -99);
  harness.Tap("confirmBtn");
  harness.Frames(2);
  EXPECT_EQ(paid, 0);
  // The callback's 0 is what the client was told; this asks the backend about the same order.
  EXPECT_TRUE(Ask(harness, "mini-game/api/client/third/vorske/payNotify/" + order, "", member["jwtToken"].String())
                  .Has("content"))
      << "paid at the backend";
}

TEST(BackendLink, ASimulatedVideoClosedEarlyGivesNoReward) {
  test::Harness harness;
  Enter(harness);
  harness.Server(engine::Json::Object({{"ad", "ask"}}));
  engine::AdSdk& ads = engine::GetAdSdk();
  // A list instead of flags, so the order of events and any repeat are compared too.
  std::vector<std::string> seen;
  ads.SetEvents({.started = [&] { seen.push_back("started"); },
                 .closed = [&](bool rewarded) { seen.push_back(rewarded ? "rewarded" : "closed"); }});
  ads.AddAutoLoadPlacement("video");
  ads.Show("video");
  harness.Frames(2);
  EXPECT_EQ(seen, std::vector<std::string>{"started"});
  // The close comes one second into the video, so closed arrives with false and is recorded as
  // "closed", not "rewarded".
  harness.Wait(1);
  harness.Tap("adCloseBtn");
  EXPECT_EQ(seen, (std::vector<std::string>{"started", "closed"}));
  EXPECT_EQ(harness.Screen()["controls"].Dump().find("adCloseBtn"), std::string::npos) << "the video is gone";
}

}  // namespace
}  // namespace app
