// The engine's own HTTP and websocket clients against the local services, frame by frame on the stepped clock, as the
// game will speak to them.
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "engine/codec/codec.h"
#include "engine/motion/clock.h"
#include "engine/net/http.h"
#include "engine/net/websocket.h"

namespace local_services::testing {
namespace {

/// Sends `request` and steps frames until it is answered: on the stepped clock, exactly the next frame.
engine::Json Fetch(engine::HttpRequest request, int* frames = nullptr) {
  // Nothing moves until a frame is advanced, so the loop drives the request itself. The bound of
  // 100 frames keeps a lost answer from hanging the test.
  engine::HttpCall call = engine::SendHttp(std::move(request));
  int stepped = 0;
  while (!call.Done() && stepped < 100) {
    engine::AdvanceFrame();
    ++stepped;
  }
  if (frames) *frames = stepped;
  // This is the HTTP status only. The services put their own result into the "code" of the body,
  // which callers check for themselves.
  EXPECT_EQ(call.Response().status, 200) << call.Response().error;
  return engine::Json::TryParse(call.Response().body);
}

// One session in the order that its data demands: the login yields the token and the member id,
// the socket's address needs both, and the mail's push can only be heard once the socket is open.
TEST_F(BackendTest, TheGamesOwnClientsSpeakToTheServicesFrameByFrame) {
  // Set to the moment at which the fixture's backend clock starts, so that client and services
  // agree on the time.
  engine::UseSteppedClock(kStart);
  const std::string base = services->Address().http + "mini-game/api/client/";
  const engine::Json guest = Guest();

  int frames = 0;
  const engine::Json login =
      Fetch({.method = "POST",
             .url = base + "loginAuth/v2/loginByTokenWithTapVorskeV1",
             .body = engine::Json::Object({{"token", guest["token"]}, {"userId", guest["userId"]}, {"iv", "2.7.2"}})
                         .DumpIndented()},
            &frames);
  EXPECT_EQ(frames, 2) << "sent at the first frame's end, delivered at the second's start";
  ASSERT_EQ(login["code"].Int(), 200);
  const std::string token = login["data"]["jwtToken"].String();
  const std::string member = login["data"]["memberId"].String();
  const std::vector<std::pair<std::string, std::string>> auth = {{"Authorization", token}};

  engine::WebSocket socket;
  std::vector<std::string> pushed;
  engine::Owner listener;
  // The handler is added before the socket opens, so no message can arrive unheard. It keeps only
  // the type of each one.
  socket.message.Add(&listener,
                     [&](const std::string& text) { pushed.push_back(engine::Json::Parse(text)["type"].String()); });
  socket.Open(services->Address().socket + member + "?token=" + token);
  // Opening takes a few frames, so the loop gives it up to three and stops as soon as the state is
  // reached.
  for (int i = 0; i < 3 && socket.GetState() != engine::WebSocket::State::kOpen; ++i) engine::AdvanceFrame();
  ASSERT_EQ(socket.GetState(), engine::WebSocket::State::kOpen) << "settled within the frames";
  EXPECT_TRUE(socket.Send(engine::Json::Object({{"type", "ping"}, {"member_id", member}}).Dump()));

  // A POST without a body, and the push that its mail sends.
  const engine::Json welcome =
      Fetch({.method = "POST", .url = base + "member/email/createGiveGiftCompensation", .headers = auth});
  EXPECT_EQ(welcome["data"].Int(), 1);
  for (int i = 0; i < 3 && pushed.empty(); ++i) engine::AdvanceFrame();
  // The whole list is compared, so a second push, or a message in answer to the ping that had
  // arrived by now, would fail here too.
  EXPECT_EQ(pushed, std::vector<std::string>{"email"});

  // The cloud copy as a multipart file, and back.
  const engine::Json copy = engine::Json::Object({{"PlayerData", engine::Json::Object({{"Level", 7}})},
                                                  {"ChessBoard", engine::Json::Object()},
                                                  {"readConfigLastTime", kStart - 60}});
  const engine::Json uploaded = Fetch(
      {.method = "POST",
       .url = base + "member/setReadConfigV5",
       .headers = auth,
       .file = engine::HttpFile{.field = "file", .fileName = "read_config.json", .data = engine::Gzip(copy.Dump())}});
  EXPECT_EQ(uploaded["code"].Int(), 200) << uploaded.Dump();
  const engine::Json download = Fetch({.url = base + "member/getReadConfig", .headers = auth});
  // The download is undone in reverse: Base64 around gzip around JSON text. The comparison is
  // between parsed documents.
  const auto packed = engine::Base64Decode(download["data"].String());
  ASSERT_TRUE(packed);
  EXPECT_EQ(engine::Json::Parse(engine::Gunzip(*packed).value_or("")), copy);

  // Sent for its method and header: whether a mail with this id can be marked doesn't matter, and
  // any code but 401 passes.
  const engine::Json read = Fetch({.method = "PUT",
                                   .url = base + "member/email/setIsRead",
                                   .headers = auth,
                                   .body = engine::Json::Object({{"id", 1}}).DumpIndented()});
  EXPECT_NE(read["code"].Int(), 401) << "the token travels as the bare header value";
  socket.Close();
  // Closing needs frames as well, so the state is awaited in the same way as on opening.
  for (int i = 0; i < 3 && socket.GetState() != engine::WebSocket::State::kClosed; ++i) engine::AdvanceFrame();
  EXPECT_EQ(socket.GetState(), engine::WebSocket::State::kClosed);
}

}  // namespace
}  // namespace local_services::testing
