// The event calendar's answer handed out: which entries fill the calendar's slots and the season windows, and which
// are left out, without stopping the rest.
#include "events/calendar_dispatch.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "support/harness.h"

namespace online_test {
namespace {

// The text holds local time to the second, so a time in seconds can be read back unchanged; the
// check of the notice time relies on that.
std::string At(int64_t time) { return engine::FormatLocalTime(time, "yyyy-MM-dd HH:mm:ss"); }

// Without a notice time the entry still carries the key, with null as its value, and the first
// test expects a noticeT of 0 from it.
Json Entry(int id, const std::string& code, int64_t start, int64_t end, Json notice = nullptr) {
  return Json::Object(
      {{"id", id}, {"code", code}, {"startTime", At(start)}, {"endTime", At(end)}, {"noticeTime", notice}});
}

Json Reply(const Json& entries) { return Json::Object({{"code", 200}, {"data", entries}, {"timestamp", 0}}); }

class CalendarDispatch : public testing::Test {
 protected:
  void SetUp() override {
    // Season 3 gets a table without steps before the game starts. The second test leans on season
    // 8 getting none.
    engine::OverrideAsset("tables/Season/Season_3.json", R"({"Step": []})");
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    now = TimerManager::NowT();
  }
  // The overrides live outside the fixture, so without this the season table would carry over into
  // later tests of the same process.
  void TearDown() override { engine::ClearAssetOverrides(); }

  test::Harness harness;
  int64_t now = 0;
};

TEST_F(CalendarDispatch, EntriesFillTheSlotsAndTheSeasonWindows) {
  const int64_t day = engine::kDay;
  EventCalendar::OnEventList(Reply(Json::Array({
      Entry(11, "season_3", now - 2 * day, now + 5 * day),
      Entry(12, "card_2", now - day, now + day),
      Entry(13, "MainDecorActivity_4", now + day, now + 8 * day, At(now - 3600)),
      Entry(14, "Hamburger_1", now - day, now + day),
      Entry(15, "Bingo_2", now - day, now + day),
      Entry(16, "FishActivity_0", now + 2 * day, now + 4 * day),
      Entry(17, "Floor_9", now - 9 * day, now - day),
  })));
  EXPECT_EQ(GameConfig::Season().id, 11);
  EXPECT_EQ(GameConfig::Season().code, 3);
  const Json season = GameData::PlayerData()["Season"];
  // The start is moved back to its local midnight: a season opened at 15:00 two days ago is stored
  // from 00:00 of that day, and today is day 2 because the first day counts as 0.
  EXPECT_EQ(season["startT"].Long(), engine::LocalMidnight(now - 2 * day));
  EXPECT_EQ(season["day"].Int(), 2);
  EXPECT_EQ(GameConfig::Card().code, 2);

  const GameConfig::Activity* decor = GameConfig::FindActivity("MainDecorActivity");
  ASSERT_NE(decor, nullptr);
  EXPECT_EQ(decor->noticeT, now - 3600) << "announced, not yet running";
  const GameConfig::Activity* week = GameConfig::FindActivity("WeekActivity");
  ASSERT_NE(week, nullptr);
  // Hamburger_1 and Bingo_2 have the same window, so only their order in the list decides.
  // FishActivity_0 starts in two days, and Floor_9 ended yesterday although it stands last.
  EXPECT_EQ(week->code, "Bingo_2") << "the later of two running week events, never the fishing nor an ended one";
  EXPECT_EQ(week->noticeT, 0);
  EXPECT_TRUE(harness.TakeErrors().empty());
}

TEST_F(CalendarDispatch, UnreadableEntriesAndAnswersAreLeftOutAndTheRestRuns) {
  const int64_t day = engine::kDay;
  // The one usable week event stands last, so finding it shows that the bad start time, the
  // missing code and the codes without a number did not end the loop.
  EventCalendar::OnEventList(Reply(Json::Array({
      Json::Object({{"id", 1}, {"code", "Hamburger_3"}, {"startTime", "someday"}, {"endTime", At(now + day)}}),
      Entry(2, "season_", now - day, now + day),
      Entry(3, "season_8", now - day, now + day),
      Entry(4, "newCard_x", now - day, now + day),
      Json::Object({{"id", 5}, {"startTime", At(now - day)}, {"endTime", At(now + day)}}),
      Entry(6, "card_", now - day, now + day),
      Entry(7, "TreasureHunt_4", now - day, now + day),
  })));
  EXPECT_EQ(GameConfig::FindActivity("WeekActivity")->code, "TreasureHunt_4");
  EXPECT_EQ(GameConfig::Season().code, 0) << "no season without its table";
  EXPECT_EQ(GameConfig::Card().code, 0);

  // A refusal, a success without "data" and a null value: none may clear what the earlier answer
  // filled in.
  for (const Json& reply : {Json::Object({{"code", 500}, {"msg", "忙"}}), Json::Object({{"code", 200}}), Json()}) {
    EventCalendar::OnEventList(reply);
  }
  EXPECT_EQ(GameConfig::FindActivity("WeekActivity")->code, "TreasureHunt_4") << "a later empty answer keeps it";
  EXPECT_TRUE(harness.TakeErrors().empty());
}

}  // namespace
}  // namespace online_test
