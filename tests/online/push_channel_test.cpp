// The push channel over a real websocket: each message of the backend, the 10 s ping and the reopening of a closed
// connection.
#include "local_services/push_channel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/platform/backend_address.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "online/backend/mail_notice.h"
#include "online/backend/web_socket_controller.h"
#include "online_fixture.h"
#include "support/harness.h"

namespace online_test {
namespace {

/// In the town, with the channel open (it opens 3 s after the main load).
void Enter(test::Harness& harness) {
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  harness.Requests();
}

TEST(PushChannel, EachMessageHasItsEffect) {
  test::Harness harness;
  Enter(harness);

  harness.Server(Json::Object({{"push", Json::Object({{"type", "email"}})}}));
  harness.Frames(2);
  EXPECT_TRUE(MailNotice::RedPointShown());
  EXPECT_TRUE(engine::SceneRoot().Find("mailBtn/redPoint").Active());

  harness.Server(Json::Object(
      {{"push", Json::Array({
                    Json::Object({{"type", "order_push"}, {"data", "no order here"}}),
                    Json::Object({{"type", "something new"}}),
                    Json::Object({{"type", "order_push"}, {"data", Json::Object({{"order_id", "a1b2c3"}})}}),
                })}}));
  WebSocketController::ParseWebSokectData("no message {");
  harness.Frames(3);
  const Json records = Matching(harness.Requests(), "third/vorske/log/record");
  ASSERT_EQ(records.Size(), 1) << "one record for the good order push, none for the others";
  EXPECT_EQ(records[0]["body"]["type"].String(), "订单发货");
  EXPECT_EQ(records[0]["body"]["content"].String(), "正常发货");
  EXPECT_EQ(records[0]["body"]["orderId"].String(), "a1b2c3");
  EXPECT_EQ(records[0]["body"]["memberId"].String(), GameData::Run().mId);
  EXPECT_EQ(engine::TimeScale(), 1);

  harness.Server(Json::Object({{"push", Json::Object({{"type", "logged_in_another_device"}})}}));
  harness.Frames(2);
  EXPECT_EQ(engine::TimeScale(), 0) << "a login elsewhere freezes this game";
}

TEST(PushChannel, ALogoutFreezesTheGame) {
  test::Harness harness;
  Enter(harness);
  harness.Server(Json::Object({{"push", Json::Object({{"type", "login_out"}})}}));
  harness.Frames(2);
  EXPECT_EQ(engine::TimeScale(), 0);
}

/// A channel of its own, so that the test can count pings and close the server under the game.
TEST(PushChannel, PingsEveryTenSecondsAndReopensAClosedConnection) {
  engine::InitGraphics(engine::Display::kHeadless);
  engine::UseSteppedClock(test::kDefaultStart);
  const auto member = [](int64_t id, const std::string& token) { return id == 100000000010001 && token == "t0k3n"; };
  auto server = std::make_unique<local_services::PushChannel>(0, member);
  const int port = server->Port();
  engine::SetBackendAddress(
      {.http = "http://127.0.0.1:9/", .socket = fmt::format("ws://127.0.0.1:{}/websocket/", port)});
  GameData::Run().mId = "100000000010001";
  GameData::Run().token = "t0k3n";
  WebSocketController::Init();
  const auto step = [](double seconds) {
    for (int frame = 0; frame < seconds * engine::kFramesPerSecond; ++frame) engine::AdvanceFrame();
  };
  // The server counts on a thread of its own, a moment after the frame that sent.
  const auto pings = [&server](int64_t atLeast) {
    for (int i = 0; i < 200 && server->Pings() < atLeast; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server->Pings();
  };
  step(9.5);
  EXPECT_EQ(pings(1), 0);
  step(1);
  EXPECT_EQ(pings(1), 1) << "the first ping after 10 s";
  step(10);
  EXPECT_EQ(pings(2), 2);

  // The server goes away and comes back on the same port: within the next 10 s step the game is connected again.
  server.reset();
  step(1);
  server = std::make_unique<local_services::PushChannel>(port, member);
  step(20);
  EXPECT_GE(pings(1), 1) << "reconnected and pinging";
  // The failed attempts were logged by their address, without the token that its query carries.
  bool failureLogged = false;
  for (const engine::LogLine& line : engine::TakeLogLines()) {
    EXPECT_EQ(line.text.find("t0k3n"), std::string::npos) << line.text;
    failureLogged |= line.text.find("websocket/100000000010001") != std::string::npos;
  }
  EXPECT_TRUE(failureLogged);
  EXPECT_EQ(server->Send(100000000010001, R"({"type":"email"})"), 1);
  step(0.1);
  EXPECT_TRUE(MailNotice::RedPointShown());

  engine::ResetRunState();
  engine::SetBackendAddress({});
}

}  // namespace
}  // namespace online_test
