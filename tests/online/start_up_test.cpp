// Logging in over real loopback sockets against the local backend: a first and a later login, which copy wins, the
// 30 s upload and what it holds, one save carried from one home folder to another, and a refused login's restart.
#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/codec/codec.h"
#include "engine/motion/clock.h"
#include "engine/storage/stored_settings.h"
#include "online/backend/qv_interface.h"
#include "online/backend/start_up_retry.h"
#include "online_fixture.h"
#include "support/game_probe.h"
#include "support/harness.h"

namespace online_test {
namespace {

/// Changes the player's coins in the running game, as a purchase would, a second after whatever came before (the
/// save's time counts whole seconds), and lets the frame commit.
void SetCoins(test::Harness& harness, int coins) {
  harness.Wait(1);
  GameData::PlayerData().Set("Coin", coins);
  GameData::SavePlayer();
  harness.Frames(1);
}

int64_t StoredSaveTime() { return std::stoll(engine::StoredSettings::Get("SaveT" + test::game::SaveKeySuffix())); }

TEST(StartUp, AFirstLoginMakesAMemberAndPlaysANewSave) {
  test::Harness harness;
  ASSERT_TRUE(harness.Start());
  const Json requests = harness.Requests();
  EXPECT_EQ(Matching(requests, "loginAuth/v2/loginByTokenWithTapVorskeV1").Size(), 1);
  EXPECT_EQ(Matching(requests, "game/config/appid/1024/show").Size(), 1);
  EXPECT_EQ(Matching(requests, "member/getReadConfig").Size(), 0) << "a new account has no cloud copy";
  EXPECT_EQ(Matching(requests, "game/activity/appid/1024").Size(), 1);
  EXPECT_FALSE(GameData::Run().token.empty());
  // A member id that nobody can guess: fifteen digits, drawn at random.
  EXPECT_EQ(GameData::Run().mId.size(), 15u) << GameData::Run().mId;
  EXPECT_NE(GameData::Run().mId, "10001");
  EXPECT_TRUE(harness.Get("player").IsObject());
  // The welcome mail is asked for on the first start, and its unread count lights the mail dot; the pass over
  // undelivered orders that follows the calendar counts the mail once more.
  harness.Frames(4);
  EXPECT_EQ(Matching(harness.Requests(), "member/email/notRead/count").Size(), 2);
}

TEST(StartUp, ALaterLoginKeepsTheMemberAndTheLocalSave) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  SetCoins(harness, 321);
  const std::string member = GameData::Run().mId;
  harness.Stop();

  ASSERT_TRUE(harness.Start());
  EXPECT_EQ(GameData::Run().mId, member);
  EXPECT_EQ(harness.Get("player", "/Coin").Int(), 321);
  EXPECT_EQ(Matching(harness.Requests(), "member/getReadConfig").Size(), 0);
}

TEST(StartUp, TheThirtySecondUploadSendsAGzipThatTheCommandLineUnpacks) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(31);
  EXPECT_EQ(Matching(harness.Requests(), "member/setReadConfigV5").Size(), 0) << "nothing changed since the login";

  SetCoins(harness, 4321);
  harness.Wait(30);
  const Json uploads = Matching(harness.Requests(), "member/setReadConfigV5");
  ASSERT_EQ(uploads.Size(), 1);
  EXPECT_EQ(uploads[0]["body"]["file"]["fileName"].String(), "read_config.json");

  const Json stored = Ask(harness, "GET", "member/getReadConfig");
  const std::optional<std::string> packed = engine::Base64Decode(stored["data"].String());
  ASSERT_TRUE(packed);
  const Json copy = Json::TryParse(RunOnFile(*packed, "gzip -dc < {}"));
  ASSERT_TRUE(copy.IsObject()) << "gzip unpacks the cloud file";
  EXPECT_EQ(copy["PlayerData"]["Coin"].Int(), 4321);
  EXPECT_TRUE(copy["ChessBoard"].IsObject());
  EXPECT_TRUE(copy["readConfigLastTime"].IsInt());
  EXPECT_EQ(copy["readConfigLastTime"].Long(), StoredSaveTime());
}

TEST(StartUp, ASaveMadeInOneHomeIsPlayedOnInAnotherThroughTheCloudCopy) {
  const TempFolder backend;
  {
    test::Harness first({.backendData = backend.path});
    first.NewSave();
    ASSERT_TRUE(first.Start());
    SetCoins(first, 777);
    first.Wait(31);
    ASSERT_EQ(Matching(first.Requests(), "member/setReadConfigV5").Size(), 1);
  }

  // Another device of the same account: no local save, so the cloud copy is newer.
  test::Harness second({.backendData = backend.path});
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.Get("player", "/Coin").Int(), 777);
  const Json requests = second.Requests();
  EXPECT_EQ(Matching(requests, "member/getReadConfig").Size(), 1);
  const Json records = Matching(requests, "/log/record");
  ASSERT_GE(records.Size(), 1);
  EXPECT_EQ(records[0]["body"]["type"].String(), "读取云存档");
  EXPECT_EQ(Matching(requests, "member/setReadConfigV5").Size(), 1) << "the copy taken is uploaded again";

  // Played on here, the local copy is now the newer one.
  SetCoins(second, 900);
  second.Stop();
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.Get("player", "/Coin").Int(), 900);
  EXPECT_EQ(Matching(second.Requests(), "member/getReadConfig").Size(), 0);
}

TEST(StartUp, ADownloadedCopyIsStoredAtOnceWithTheCloudsTime) {
  const TempFolder backend;
  int64_t cloudTime = 0;
  {
    test::Harness first({.backendData = backend.path});
    first.NewSave();
    ASSERT_TRUE(first.Start());
    SetCoins(first, 555);
    cloudTime = GameData::GetSaveT();
    first.Wait(31);
  }
  // The copy arrives but the game never enters: the switches fail. What the download brought must still be the
  // save, not a stale or missing one that would count as newer and be uploaded over it.
  test::Harness second({.backendData = backend.path});
  second.Server(Json::Object({{"faults", Json::Array({Json::Object({{"path", "config/appid"}, {"status", 500}})})}}));
  EXPECT_FALSE(second.Start());
  EXPECT_EQ(Matching(second.Requests(), "member/setReadConfigV5").Size(), 0);
  second.Stop();
  EXPECT_EQ(second.Get("player", "/Coin").Int(), 555);
  EXPECT_EQ(StoredSaveTime(), cloudTime);

  second.Server(Json::Object({{"faults", Json::Array()}}));
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.Get("player", "/Coin").Int(), 555);
  EXPECT_EQ(Matching(second.Requests(), "member/getReadConfig").Size(), 0) << "local and cloud are the same copy";
}

TEST(StartUp, AnUnusableLocalSaveLosesToTheCloudCopy) {
  const TempFolder backend;
  {
    test::Harness first({.backendData = backend.path});
    first.NewSave();
    ASSERT_TRUE(first.Start());
    SetCoins(first, 640);
    first.Wait(31);
  }
  test::Harness second({.backendData = backend.path});
  second.NewSave();
  second.Store("PlayerData", "{\"Coin\": 12");
  second.Store("SaveT", std::to_string(test::kDefaultStart + 999999));
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.Get("player", "/Coin").Int(), 640);
  EXPECT_EQ(engine::StoredSettings::Get("BrokenPlayerData" + test::game::SaveKeySuffix()), "{\"Coin\": 12");
}

// A new account's login may carry no save time of its cloud copy at all, and the switches may name one twice: the
// local save is played, nothing is downloaded, and the first value of a switch stands.
TEST(StartUp, ALoginWithoutACloudTimeAndASwitchNamedTwicePlayTheLocalSave) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  SetCoins(harness, 77);
  const std::string token = GameData::Run().token;
  const std::string member = GameData::Run().mId;
  harness.Stop();

  const Json switches = Json::Array({Json::Object({{"englishFieldName", "orderPushCds"}, {"defaultValue", 111}}),
                                     Json::Object({{"englishFieldName", "orderPushCds"}, {"defaultValue", 999}})});
  for (const Json& cloudTime : {Json(nullptr), Json()}) {
    SCOPED_TRACE(cloudTime.Exists() ? "null" : "absent");
    Json data = Json::Object({{"jwtToken", token}, {"memberId", member}, {"totalRecharge", 0}});
    if (cloudTime.Exists()) data.Set("readConfigLastTime", cloudTime);
    const auto answer = [](const Json& payload) {
      return Json::Object({{"code", 200}, {"msg", ""}, {"data", payload}, {"timestamp", test::kDefaultStart * 1000}})
          .Dump();
    };
    harness.Server(Json::Object(
        {{"faults", Json::Array({Json::Object({{"path", "loginAuth/v2"}, {"body", answer(data)}}),
                                 Json::Object({{"path", "game/config/appid"}, {"body", answer(switches)}})})}}));
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(harness.Get("player", "/Coin").Int(), 77);
    EXPECT_EQ(Matching(harness.Requests(), "member/getReadConfig").Size(), 0);
    EXPECT_EQ(GameConfig::CloudInt("orderPushCds"), 111);
    harness.Stop();
  }
}

// Maintenance: the window is judged by the server's time, as the game's clock does not run yet on the login screen.
TEST(StartUp, AMaintenanceWindowIsJudgedByTheServersTime) {
  const auto at = [](int64_t time) { return engine::FormatLocalTime(time, "yyyy-MM-dd HH:mm:ss"); };
  struct Case {
    const char* what;
    int64_t start;
    int64_t end;
    bool frozen;
  };
  const int64_t now = test::kDefaultStart;
  for (const Case& c : {Case{"inside", now - 3600, now + 3600, true}, Case{"over", now - 7200, now - 3600, false}}) {
    SCOPED_TRACE(c.what);
    test::Harness harness;
    harness.NewSave();
    harness.Server(Json::Object(
        {{"switches", Json::Object({{"stopServiceStartTime", at(c.start)}, {"stopServiceEndTime", at(c.end)}})},
         {"faults", Json::Array({Json::Object({{"path", "loginAuth/v2"}, {"code", 100017}})})}}));
    EXPECT_FALSE(harness.Start());
    EXPECT_EQ(Matching(harness.Requests(), "system/config/show").Size(), 1);
    EXPECT_EQ(engine::TimeScale() == 0, c.frozen);
    EXPECT_EQ(StartUpRetry::Shown(), !c.frozen) << "after the window the player may try again";
  }
}

TEST(StartUp, ALoginThatTheBackendNoLongerAcceptsStartsTheGameAgain) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Requests();
  harness.Server(
      Json::Object({{"faults", Json::Array({Json::Object({{"path", "event/saveByEncrypt"}, {"code", 401}})})}}));
  QVInterface::PushEvent("PlayGame", 0, -1);
  harness.Frames(3);
  EXPECT_FALSE(test::game::MainLoadFinished()) << "a new run began at the login screen";
  harness.Server(Json::Object({{"faults", Json::Array()}}));
  ASSERT_TRUE(WaitForEntry(harness));
  const Json requests = harness.Requests();
  EXPECT_EQ(Matching(requests, "loginAuth").Size(), 1);
  EXPECT_EQ(Matching(requests, "/log/record").Size(), 0) << "a refused login is not reported";
}

}  // namespace
}  // namespace online_test
