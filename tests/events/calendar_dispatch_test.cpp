// The event calendar's answer handed out: which entries fill the calendar's slots and the season windows, and which
// are left out, without stopping the rest.
#include "events/calendar_dispatch.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "events/test_event.h"
#include "support/harness.h"

namespace events_test {
namespace {

/// The switches of a week event of the tests' own, in order: "+code" started, "-code" ended.
std::vector<std::string>& WeekSwitches() {
  // Built on first use, so the feature registered at the end can call it whatever the order of
  // static initialisation. The one list lives as long as the program, so it has to be cleared
  // before a test compares it.
  static std::vector<std::string> switches;
  return switches;
}

std::string At(int64_t time) { return engine::FormatLocalTime(time, "yyyy-MM-dd HH:mm:ss"); }

// The times travel as local text in whole seconds, so they compare equal to the numbers they came
// from. A null notice is read back as a `noticeT` of 0.
Json Entry(int id, const std::string& code, int64_t start, int64_t end, Json notice = nullptr) {
  return Json::Object(
      {{"id", id}, {"code", code}, {"startTime", At(start)}, {"endTime", At(end)}, {"noticeTime", notice}});
}

Json Reply(const Json& entries) { return Json::Object({{"code", 200}, {"data", entries}, {"timestamp", 0}}); }

class CalendarDispatch : public testing::Test {
 protected:
  void SetUp() override {
    // Gives season 3 a table, though one without steps, because a season whose table is missing is
    // left out, as season_8 is further down.
    engine::OverrideAsset("tables/Season/Season_3.json", R"({"Step": []})");
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    ASSERT_TRUE(harness.Start());
    // Read after the start, so that the windows are measured from the running game's clock.
    now = TimerManager::NowT();
    WeekSwitches().clear();
  }
  // Asset overrides belong to the engine and not to the harness, so without this the season table
  // would reach later tests.
  void TearDown() override { engine::ClearAssetOverrides(); }

  test::Harness harness;
  int64_t now = 0;
};

TEST_F(CalendarDispatch, EntriesFillTheSlotsAndTheSeasonWindows) {
  const int64_t day = engine::kDay;
  // Hamburger and Bingo both run and compete for the single week slot. Fishing starts in two days
  // and Floor ended yesterday, so although both are listed later, neither replaces Bingo.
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
  // The stored start is cut back to local midnight. With now at 10:00 on the 10th, the entry
  // starts at 10:00 on the 8th, `startT` is 00:00 on the 8th and `day` is 2.
  EXPECT_EQ(season["startT"].Long(), engine::LocalMidnight(now - 2 * day));
  EXPECT_EQ(season["day"].Int(), 2);
  EXPECT_EQ(GameConfig::Card().code, 2);

  const GameConfig::Activity* decor = GameConfig::FindActivity("MainDecorActivity");
  ASSERT_NE(decor, nullptr);
  EXPECT_EQ(decor->noticeT, now - 3600) << "announced, not yet running";
  const GameConfig::Activity* week = GameConfig::FindActivity("WeekActivity");
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->code, "Bingo_2") << "the later of two running week events, never the fishing nor an ended one";
  EXPECT_EQ(week->noticeT, 0);
  EXPECT_TRUE(harness.TakeErrors().empty());
}

TEST_F(CalendarDispatch, UnreadableEntriesAndAnswersAreLeftOutAndTheRestRuns) {
  const int64_t day = engine::kDay;
  // The one good entry stands last, so it fills the week slot only if none of the six before it
  // stops the loop.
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

  // Three answers without entries: a failure code, a success without data, and null.
  for (const Json& reply : {Json::Object({{"code", 500}, {"msg", "忙"}}), Json::Object({{"code", 200}}), Json()}) {
    EventCalendar::OnEventList(reply);
  }
  EXPECT_EQ(GameConfig::FindActivity("WeekActivity")->code, "TreasureHunt_4") << "a later empty answer keeps it";
  EXPECT_TRUE(harness.TakeErrors().empty());
}

TEST_F(CalendarDispatch, AnEventThatSettlesLateTakesItsWindowInOrOutOfItAndNeverTheWeekSlot) {
  const int64_t day = engine::kDay;
  EventCalendar::OnEventList(Reply(Json::Array({Entry(21, kTestEventCode, now + 3 * day, now + 5 * day)})));
  EXPECT_TRUE(TestEventController::Instance().IsLoadConfig()) << "three days ahead";
  EXPECT_EQ(TestEventController::Instance().StartT(), now + 3 * day);
  // The same code under another id moves the start from three days ahead to yesterday.
  EventCalendar::OnEventList(Reply(Json::Array({Entry(22, kTestEventCode, now - day, now + day)})));
  EXPECT_EQ(TestEventController::Instance().StartT(), now - day) << "a later answer hands over its window again";
  // The event is running by now, yet its code is claimed by its own rule and so does not fall
  // through to the week slot.
  EXPECT_EQ(GameConfig::FindActivity("WeekActivity"), nullptr);
}

struct WeekCase {
  const char* name;
  Json saved;        ///< The player's "WeekActivity" node.
  const char* slot;  ///< The calendar's week entry, running; null for none.
  int level;
  std::vector<std::string> switches;
  bool emptied;  ///< The node is {} afterwards.
};

TEST_F(CalendarDispatch, TheWeekSwitchEndsTheSavedEventAndStartsTheCalendarsOne) {
  const int64_t day = engine::kDay;
  const WeekCase cases[] = {
      {"a new one replaces the saved one",
       Json::Object({{"code", "TestWeek_1"}}),
       "TestWeek_2",
       8,
       {"-TestWeek_1", "+TestWeek_2"},
       false},
      {"the same one goes on", Json::Object({{"code", "TestWeek_2"}}), "TestWeek_2", 8, {"+TestWeek_2"}, false},
      {"none in the calendar ends the saved one",
       Json::Object({{"code", "TestWeek_1"}}),
       nullptr,
       8,
       {"-TestWeek_1"},
       false},
      {"a node of no week event is emptied first",
       Json::Object({{"isPay", true}}),
       "TestWeek_2",
       8,
       {"+TestWeek_2"},
       true},
      {"an unknown code is emptied, nothing to end", Json::Object({{"code", "Vanished_3"}}), nullptr, 8, {}, true},
      {"below the level nothing moves", Json::Object({{"isPay", true}}), "TestWeek_2", 7, {}, false},
  };
  // All cases share one started game, so each sets the level, the saved node and the slot anew.
  for (const WeekCase& each : cases) {
    SCOPED_TRACE(each.name);
    WeekSwitches().clear();
    GameData::PlayerData().Set("Level", each.level);
    // A separate copy goes into the save, so emptying the node leaves the case as written.
    GameData::PlayerData().Set("WeekActivity", each.saved.Clone());
    // A week slot that has ended, so that only this case's entry runs.
    GameConfig::SetActivity("WeekActivity", {0, "TestWeek_0", 0, now - 2 * day, now - day});
    Json entries = Json::Array();
    // Without a slot the answer is an empty list, which keeps the ended week entry set above.
    if (each.slot) entries.Push(Entry(31, each.slot, now - day, now + day));
    EventCalendar::OnEventList(Reply(entries));
    // Order counts: the old event must hear its end before the new one hears its start. An event
    // that simply goes on hears its start again.
    EXPECT_EQ(WeekSwitches(), each.switches);
    // The tests' switch only records, so a node whose event was ended stays filled; only nodes
    // without a known week event are emptied.
    EXPECT_EQ(GameData::PlayerData()["WeekActivity"].Empty(), each.emptied);
  }
  harness.TakeWarnings();
}

TEST(FeatureRegistry, TheFirstRuleInRankOrderClaimsACodeAndEveryMatchingRuleHearsIt) {
  const features::CalendarRule* season = features::MatchCalendar("season_3");
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->code, "season");
  // Week events are found by `FindWeekEvent` alone, so a null here does not mean that the code is
  // unknown.
  EXPECT_EQ(features::MatchCalendar("Hamburger_1"), nullptr) << "the week slot's";
  EXPECT_EQ(features::MatchingCalendarRules("newCard_4").size(), 1u);
  ASSERT_NE(features::FindWeekEvent("Floor_1"), nullptr);
  EXPECT_EQ(features::FindWeekEvent("Floor_1")->weekPrefix, "Floor");
  EXPECT_EQ(features::FindWeekEvent("MainDecorActivity_2"), nullptr);
}

}  // namespace
}  // namespace events_test

// The prefix covers both TestWeek_1 and TestWeek_2; the full code passed to the switch tells them
// apart.
SHELLBAY_FEATURE(TestWeek,
                 {.rank = 2500, .weekPrefix = "TestWeek", .weekSwitch = [](const std::string& code, bool active) {
                    events_test::WeekSwitches().push_back((active ? "+" : "-") + code);
                  }});
