// One table of faults over the start-up and the member requests: a dropped connection, an HTTP error, a refusing
// code, a body that is no JSON, a body without "data" and an answer later than the time-out. None may crash the
// game, leave the loading overlay up or lose the save; a start-up that fails says so and can be tried again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/motion/clock.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/backend/start_up_retry.h"
#include "online_fixture.h"
#include "support/game_probe.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace online_test {
namespace {

constexpr int kTimeoutMs = 800;

struct Fault {
  const char* what;
  Json fault;  ///< Without its path.
};

std::vector<Fault> Faults() {
  return {
      {"a dropped connection", Json::Object({{"drop", true}})},
      {"HTTP 500", Json::Object({{"status", 500}})},
      {"code 500", Json::Object({{"code", 500}})},
      {"a body that is no JSON", Json::Object({{"body", "<html>busy</html>"}})},
      {"a body without data", Json::Object({{"body", R"({"code": 200, "msg": "", "timestamp": 1803967200000})"}})},
      {"an answer past the time-out", Json::Object({{"delay", kTimeoutMs + 700}})},
  };
}

Json FaultOn(const std::string& path, const Json& fault) {
  Json entry = fault.Clone();
  entry.Set("path", path);
  return Json::Object({{"faults", Json::Array({entry})}});
}

const Json kNoFaults = Json::Object({{"faults", Json::Array()}});

std::string ReadFile(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(FaultTable, AStartUpThatGetsNoUsableAnswerWaitsForTheRetryAndLosesNothing) {
  const char* requests[] = {"loginAuth/v2", "game/config/appid"};
  for (const char* path : requests) {
    for (const Fault& fault : Faults()) {
      SCOPED_TRACE(std::string(path) + ", " + fault.what);
      test::Harness harness;
      harness.NewSave();
      const Json saved = harness.Get("player");
      harness.Server(FaultOn(path, fault.fault));
      HttpManager::SetRequestTimeoutMs(kTimeoutMs);
      const bool refusedLogin = std::string(path) == "loginAuth/v2" && fault.fault.Has("code");
      EXPECT_FALSE(harness.Start());
      EXPECT_FALSE(LoadingPage::IsLoadingShown());
      EXPECT_EQ(Matching(harness.Requests(), "setReadConfigV5").Size(), 0);
      if (refusedLogin) {
        // The backend's own refusal is a hard stop, as it always was.
        EXPECT_EQ(engine::TimeScale(), 0);
        EXPECT_FALSE(StartUpRetry::Shown());
      } else {
        ASSERT_TRUE(StartUpRetry::Shown());
        harness.Server(kNoFaults);
        harness.Tap("retryBtn");
        EXPECT_TRUE(WaitForEntry(harness)) << "the retry enters";
      }
      harness.Stop();
      EXPECT_EQ(harness.Get("player")["Coin"], saved["Coin"]);
      EXPECT_EQ(harness.Get("player")["Level"], saved["Level"]);
    }
  }
}

TEST(FaultTable, AFailedCloudDownloadKeepsTheLocalSaveAndUploadsNothing) {
  const TempFolder backend;
  {
    test::Harness first({.backendData = backend.path});
    first.NewSave();
    ASSERT_TRUE(first.Start());
    first.Wait(1);
    GameData::PlayerData().Set("Coin", 2024);
    GameData::SavePlayer();
    first.Wait(31);
  }
  int64_t at = test::kDefaultStart;
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.what);
    // Each device comes later than the last, as the backend's newest logins are the ones it keeps.
    at += 3600;
    test::Harness second({.at = at, .backendData = backend.path});
    second.Server(FaultOn("member/getReadConfig", fault.fault));
    HttpManager::SetRequestTimeoutMs(kTimeoutMs);
    EXPECT_FALSE(second.Start());
    EXPECT_FALSE(LoadingPage::IsLoadingShown());
    EXPECT_TRUE(StartUpRetry::Shown());
    EXPECT_EQ(Matching(second.Requests(), "setReadConfigV5").Size(), 0) << "the cloud copy is not overwritten";
    EXPECT_FALSE(second.Get("player").IsObject()) << "nothing was stored";
    second.Server(kNoFaults);
    second.Tap("retryBtn");
    ASSERT_TRUE(WaitForEntry(second));
    EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 2024);
  }
}

TEST(FaultTable, MemberRequestsEndWithTheOverlayDownAndNoCallbackOfSuccess) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.what);
    HttpManager::SetRequestTimeoutMs(kTimeoutMs);
    harness.Server(Json::Object({{"faults", Json::Array({[&] {
                                    Json entry = fault.fault.Clone();
                                    entry.Set("path", "member/");
                                    return entry;
                                  }()})}}));
    int good = 0;
    int failed = 0;
    const QVInterface::Reply counted = [&good](const Json&) { ++good; };
    LoadingPage::ShowLoading(true);
    engine::Start(TimerManager::Scope(), QVInterface::GetMailList(counted));
    harness.Frames(3);
    EXPECT_FALSE(LoadingPage::IsLoadingShown()) << "mail list";
    engine::Start(TimerManager::Scope(), QVInterface::SetMailState(1, counted));
    harness.Frames(3);
    EXPECT_FALSE(LoadingPage::IsLoadingShown()) << "mark as read";
    LoadingPage::ShowLoading(true);
    engine::Start(TimerManager::Scope(), QVInterface::GetShareList(counted));
    harness.Frames(3);
    EXPECT_FALSE(LoadingPage::IsLoadingShown()) << "share list";
    engine::Start(TimerManager::Scope(),
                  QVInterface::GetProfileInfo([&good](Json) { ++good; }, [&failed] { ++failed; }));
    engine::Start(TimerManager::Scope(),
                  QVInterface::GetRankSort100([&good](const Json&) { ++good; }, [&failed] { ++failed; }));
    engine::Start(TimerManager::Scope(), QVInterface::CheckCdKey("SHELL2027", {375, 750}));
    engine::Start(TimerManager::Scope(), QVInterface::GetMailCount());
    harness.Frames(3);
    if (!fault.fault.Has("body") || fault.fault["body"].String().starts_with("<")) {
      EXPECT_EQ(good, 0);
      EXPECT_EQ(failed, 2) << "the profile and the ranking hear of the failure";
    }
    // A refusal is reported; the report keeps the header's name and never its value.
    for (const Json& record : Matching(harness.Requests(), "/log/record").Items()) {
      const Json content = Json::Parse(record["body"]["content"].String());
      EXPECT_EQ(content["head"], Json::Object({{"Authorization", ""}}));
    }
  }
  harness.Server(kNoFaults);
  harness.Wait(1);

  // Nothing that the game wrote down holds its login or the rank key.
  const std::string log = ReadFile(harness.Home() + "/shellbay.log");
  EXPECT_EQ(log.find(GameData::Run().token), std::string::npos);
  EXPECT_EQ(log.find(GameData::Run().vorskToken), std::string::npos);
  EXPECT_EQ(log.find("ShellBayRank2027"), std::string::npos);
}

}  // namespace
}  // namespace online_test
