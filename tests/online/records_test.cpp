// The rank score's cipher, which the command line must undo with the shared key, and the records that go to the
// backend and come back.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "engine/codec/codec.h"
#include "online/backend/qv_interface.h"
#include "online_fixture.h"
#include "support/harness.h"

namespace online_test {
namespace {

/// The hex form that openssl takes a key in.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char c : bytes) hex += fmt::format("{:02x}", c);
  return hex;
}

TEST(Records, TheRankScoreDecryptsWithTheCommandLine) {
  const std::string key = Hex("ShellBayRank2027");
  const std::string record = R"({"type":"day","activityId":3,"score":120})";
  const std::string cipher = QVInterface::AesEncrypt(record);
  ASSERT_EQ(engine::Base64Decode(cipher)->size() % 16, 0u);
  EXPECT_EQ(RunOnFile(cipher, "openssl enc -d -aes-128-ecb -base64 -A -K " + key + " -in {}"), record);
  // A whole block of text gains a whole block of padding.
  EXPECT_EQ(engine::Base64Decode(QVInterface::AesEncrypt("0123456789abcdef"))->size(), 32u);
}

TEST(Records, ScoresDrawsAndTheirReadsGoThroughTheBackend) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  // After the calendar's answer, which sets the running season's own id.
  harness.Wait(2);
  GameConfig::Season().id = 7;
  engine::Start(TimerManager::Scope(), QVInterface::SaveRankInfoByEncrypt("total", 7, 345));
  engine::Start(TimerManager::Scope(),
                QVInterface::SaveRewardRecord(Json::Array({Json::Object({{"rewardId", 3600},
                                                                         {"rewardNum", 50},
                                                                         {"rewardTime", "2027-03-02 14:00"},
                                                                         {"activityCode", "MusicFestival"}})})));
  harness.Frames(2);

  Json ranking;
  Json draws;
  engine::Start(TimerManager::Scope(), QVInterface::GetRankSort100([&](const Json& data) { ranking = data; }));
  engine::Start(TimerManager::Scope(), QVInterface::GetRankDailyGroup(20270302, [](const Json&) {}));
  engine::Start(TimerManager::Scope(), QVInterface::GetRewardRecord([&](const Json& data) { draws = data; }));
  harness.Frames(2);
  EXPECT_EQ(ranking["userRankInfo"]["score"].Int(), 345);
  ASSERT_EQ(draws.Size(), 1);
  EXPECT_EQ(draws[0]["rewardId"].Int(), 3600);
  EXPECT_EQ(Matching(harness.Requests(), "member/activity/7/rank/day/20270302/group/info").Size(), 1);

  // A refused read is no answer at all to the pages.
  harness.Server(Json::Object({{"faults", Json::Array({Json::Object({{"path", "draw/last50"}, {"code", 500}}),
                                                       Json::Object({{"path", "rank/total"}, {"code", 500}})})}}));
  int calls = 0;
  bool failed = false;
  engine::Start(TimerManager::Scope(), QVInterface::GetRewardRecord([&](const Json&) { ++calls; }));
  engine::Start(TimerManager::Scope(),
                QVInterface::GetRankSort100([&](const Json&) { ++calls; }, [&failed] { failed = true; }));
  harness.Frames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(failed);
}

TEST(Records, ARefusedRecordIsNotRecordedAgain) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  harness.Requests();
  harness.Server(Json::Object({{"faults", Json::Array({Json::Object({{"path", "notRead/count"}, {"code", 500}}),
                                                       Json::Object({{"path", "log/record"}, {"code", 500}})})}}));
  engine::Start(TimerManager::Scope(), QVInterface::GetMailCount());
  harness.Frames(6);
  const Json records = Matching(harness.Requests(), "/log/record");
  ASSERT_EQ(records.Size(), 1) << "the refusal of the count is reported, the refusal of its report is not";
}

}  // namespace
}  // namespace online_test
