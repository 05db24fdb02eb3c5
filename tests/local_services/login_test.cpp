/*
 * Drives the backend's login, service switches and cloud copy over HTTP, through the fixture's
 * client. Most tests log the platform's guest in and use the returned token for further calls,
 * then look at the code in the envelope. Calling Start again replaces the services but keeps the
 * data folder, so whatever still holds afterwards was stored on disk. Steer changes switches while
 * the services run.
 */
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "engine/base/calendar.h"
#include "engine/codec/codec.h"

namespace local_services::testing {
namespace {

TEST_F(BackendTest, LoginIssuesCheckedTokensAndRemembersMembersAcrossRestarts) {
  const Account first = LogIn();
  ASSERT_EQ(first.login["code"].Int(), 200) << first.login.Dump();
  EXPECT_GE(first.token.size(), 32u);
  EXPECT_GT(first.member, 0);
  EXPECT_EQ(first.login["data"]["totalRecharge"].Int(), 0);
  EXPECT_EQ(engine::ParseDateTime(first.login["data"]["readConfigLastTime"].String()), 0) << "a new member's epoch";
  // The fixture's clock adds 250 milliseconds to its whole seconds, so this also shows that the
  // envelope's time is in milliseconds and comes from that clock.
  EXPECT_EQ(first.login["timestamp"].Long(), kStart * 1000 + 250);

  const Account second = LogIn();
  EXPECT_EQ(second.member, first.member) << "the platform's guest is one stable account";
  EXPECT_NE(second.token, first.token);

  Start();
  const Account third = LogIn();
  EXPECT_EQ(third.member, first.member);
  // The first token was issued before both a second login and the restart, so neither may have
  // ended it.
  for (const std::string& token : {first.token, third.token}) {
    EXPECT_EQ(Call("GET", "member/getProfileInfo", "", token).Code(), 200) << "a remembered token still works";
  }

  struct Case {
    const char* what;
    std::string token;
  };
  // The empty token makes the fixture send no Authorization header at all; the others do arrive as
  // header values.
  const Case refused[] = {{"none", ""},
                          {"made up", "0123456789abcdef0123456789abcdef"},
                          {"too long", std::string(4000, 'a')},
                          {"quoted SQL", "' OR '1'='1"}};
  for (const Case& c : refused) {
    const Reply reply = Call("GET", "member/getProfileInfo", "", c.token);
    // A refused token is no HTTP error: the transport reports 200 and the envelope carries the
    // 401.
    EXPECT_EQ(reply.status, 200) << c.what;
    EXPECT_EQ(reply.Code(), 401) << c.what;
  }
}

TEST_F(BackendTest, APortInUseIsRefused) {
  const std::string& http = services->Address().http;
  // The port follows the last colon, and stoi stops at the slash that ends the address.
  const int port = std::stoi(http.substr(http.rfind(':') + 1));
  // A data folder of its own leaves the port as the only thing the two instances could quarrel
  // over.
  EXPECT_THROW(Services({.dataDir = dir + "/other", .httpPort = port}), StartError);
  EXPECT_TRUE(Guest()["userId"].IsString()) << "the first one still answers";
}

TEST_F(BackendTest, LoginRefusalsCarryTheirCodes) {
  const engine::Json guest = Guest();
  auto login = [&](const engine::Json& body) {
    return Call("POST", "loginAuth/v2/loginByTokenWithTapVorskeV1", body.Dump());
  };
  // A token that is present but wrong has its own code, while a missing one and a body that isn't
  // JSON both count as a bad request.
  EXPECT_EQ(login(engine::Json::Object({{"token", "forged"}, {"userId", guest["userId"]}})).Code(), 1001);
  EXPECT_EQ(login(engine::Json::Object({{"userId", guest["userId"]}})).Code(), 400);
  EXPECT_EQ(Call("POST", "loginAuth/v2/loginByTokenWithTapVorskeV1", "{not json").Code(), 400);

  // The fixture's clock stands at 10:00 UTC on 1 March, inside this window. The second call moves
  // only the end, to 01:00 on the same day, so the same moment lies after it.
  services->Steer(
      engine::Json::Object({{"switches", engine::Json::Object({{"stopServiceStartTime", "2027-03-01 00:00:00Z"},
                                                               {"stopServiceEndTime", "2027-03-02 00:00:00Z"}})}}));
  // The refusal carries no member id; LogIn then falls back to "0", so it returns and leaves the
  // envelope to be checked.
  EXPECT_EQ(LogIn().login["code"].Int(), 100017);
  const engine::Json window = Call("GET", "system/config/show").Data();
  EXPECT_EQ(window[0]["englishFieldName"].String(), "stopServiceStartTime");
  EXPECT_EQ(window[1]["defaultValue"].String(), "2027-03-02 00:00:00Z");
  services->Steer(
      engine::Json::Object({{"switches", engine::Json::Object({{"stopServiceEndTime", "2027-03-01 01:00:00Z"}})}}));
  EXPECT_EQ(LogIn().login["code"].Int(), 200) << "the window is over";
}

TEST_F(BackendTest, SwitchesComeInTheFilesOrderWithSteeredValues) {
  const Reply reply = Call("GET", "game/config/appid/shellbay/show");
  ASSERT_EQ(reply.Code(), 200);
  const engine::Json switches = reply.Data();
  ASSERT_GT(switches.Size(), 5);
  EXPECT_EQ(switches[0]["englishFieldName"].String(), "localTimeSwitch");
  bool hasMultiplier = false;
  for (const engine::Json& entry : switches.Items())
    hasMultiplier |= entry["englishFieldName"].String() == "taskMultiplier";
  EXPECT_TRUE(hasMultiplier) << "without it tasks become free from level 20";

  services->Steer(
      engine::Json::Object({{"switches", engine::Json::Object({{"controlPaySwitch", 1}, {"extra", "x"}})}}));
  // Starting at -1 tells a switch that is absent from one whose value is 0.
  int pay = -1;
  std::string extra;
  for (const engine::Json& entry : Call("GET", "game/config/appid/shellbay/show").Data().Items()) {
    if (entry["englishFieldName"].String() == "controlPaySwitch") pay = entry["defaultValue"].Int();
    if (entry["englishFieldName"].String() == "extra") extra = entry["defaultValue"].String();
  }
  EXPECT_EQ(pay, 1);
  EXPECT_EQ(extra, "x");
}

TEST_F(BackendTest, TheCloudCopyRoundTripsAndTheLoginReportsItsOwnSaveTime) {
  const Account account = LogIn();
  // A member who has stored nothing gets an empty string, not an error.
  EXPECT_EQ(Call("GET", "member/getReadConfig", "", account.token).Data().String(), "");

  const engine::Json copy =
      engine::Json::Object({{"PlayerData", engine::Json::Object({{"Coin", 120}})},
                            {"ChessBoard", engine::Json::Object({{"Slot", engine::Json::Array()}})},
                            {"readConfigLastTime", kStart - 500}});
  const std::string packed = engine::Gzip(copy.Dump());
  // The fixture's Call sends JSON bodies only, so the multipart form goes through the client
  // directly. A result of -1 means that no answer came.
  auto upload = [&](const std::string& bytes) {
    const httplib::MultipartFormDataItems items = {{"file", bytes, "read_config.json", "application/octet-stream"}};
    const auto result =
        client->Post("/mini-game/api/client/member/setReadConfigV5", {{"Authorization", account.token}}, items);
    return result ? engine::Json::Parse(result->body)["code"].Int() : -1;
  };
  EXPECT_EQ(upload(packed), 200);
  // An hour passes before the two bad uploads, so a save time taken from them or from the later
  // login couldn't be mistaken for the copy's own.
  nowSeconds += 3600;
  EXPECT_EQ(upload("not gzip at all"), 400);
  // This one unpacks correctly but holds JSON cut short, so the content has to be checked as well
  // as the compression.
  EXPECT_EQ(upload(engine::Gzip("[1, 2")), 400);

  const std::optional<std::string> back =
      engine::Base64Decode(Call("GET", "member/getReadConfig", "", account.token).Data().String());
  ASSERT_TRUE(back);
  // The packed bytes are compared, so unpacking and compressing again on the way could already
  // fail this.
  EXPECT_EQ(*back, packed) << "the last good copy is kept as it came";
  Start();
  EXPECT_EQ(engine::ParseDateTime(LogIn().login["data"]["readConfigLastTime"].String()), kStart - 500)
      << "the copy's own time, not the time it arrived";
}

}  // namespace
}  // namespace local_services::testing
