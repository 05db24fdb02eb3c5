// The timed events' life, once for all of them, on the tests' own event: from the calendar through the module loader
// to its phase, its entries, its one settlement and its packs, at the times that matter.
#include <gtest/gtest.h>

#include <optional>

#include "board/event_bar.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "events/framework/event_bar.h"
#include "events/framework/event_modules.h"
#include "events/test_event.h"
#include "support/harness.h"

namespace events_test {
namespace {

constexpr int64_t kDay = engine::kDay;
constexpr int64_t kNow = test::kDefaultStart;

std::string At(int64_t time) { return engine::FormatLocalTime(time, "yyyy-MM-dd HH:mm:ss"); }

Json Calendar(int64_t start, int64_t end) {
  return Json::Object(
      {{"calendar", Json::Object({{"entries", Json::Array({Json::Object({{"id", 7},
                                                                         {"code", kTestEventCode},
                                                                         {"startTime", At(start)},
                                                                         {"endTime", At(end)},
                                                                         {"noticeTime", nullptr}})})}})}});
}

Json Save(int64_t start, int64_t end, int state, int points) {
  return Json::Object(
      {{"className", "TestEventSaveData"}, {"startT", start}, {"endT", end}, {"state", state}, {"points", points}});
}

bool WidgetShown() {
  const events::BaseCookAtivitySlider* widget = events::EventBar::FindWidget(kTestWidget);
  return widget && widget->Shown();
}

class EventLife : public testing::Test {
 protected:
  /// A player of the events' level, the event in the calendar, and its save if given.
  void Prepare(int64_t start, int64_t end, std::optional<Json> save = std::nullopt) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    if (save) harness.SetDocument("player", "/TestEventSaveData", *save);
    harness.Server(Calendar(start, end));
  }
  /// Starts and waits for the calendar's answer, which comes on a frame after the main load.
  bool StartWithCalendar() {
    if (!harness.Start()) return false;
    harness.Frames(3);
    return true;
  }
  Json Player() const { return harness.Get("player"); }

  test::Harness harness;
};

struct Moment {
  const char* name;
  int64_t start;  ///< The window, from now.
  int64_t end;
  std::optional<int> savedState;  ///< A save of this window before the start, with 3 points.
  events::EventPhase phase;
  int state;  ///< The save's after the load; -9: none.
  bool shown;
  int settled;
};

TEST_F(EventLife, ThePhaseFollowsTheWindowTheClockAndTheSave) {
  const Moment moments[] = {
      {"two days ahead", 2 * kDay, 5 * kDay, {}, events::EventPhase::Early, -1, false, 0},
      {"a day ahead, announced", kDay, 5 * kDay, {}, events::EventPhase::Notice, -1, false, 0},
      {"starting now, announced", 0, 5 * kDay, {}, events::EventPhase::Notice, -1, false, 0},
      {"running, a new save", -3600, 5 * kDay, {}, events::EventPhase::Running, 0, true, 0},
      {"running, its introduction seen", -3600, 5 * kDay, 0, events::EventPhase::Running, 0, true, 0},
      {"running, finished early", -3600, 5 * kDay, 1, events::EventPhase::Finished, 1, false, 0},
      {"ending now, still inside", -kDay, 0, 0, events::EventPhase::Notice, 0, false, 0},
      {"after the end", -5 * kDay, -3600, 0, events::EventPhase::Settled, 2, false, 3},
      {"after the end, no save", -5 * kDay, -3600, {}, events::EventPhase::Settled, -9, false, 0},
      {"after the end, settled before", -5 * kDay, -3600, 2, events::EventPhase::Settled, 2, false, 0},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    // The first calendar has no such event; the window comes in the run, measured from the clock at that moment.
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.Server(Json::Object({{"calendar", Json::Object({{"entries", Json::Array()}})}}));
    ASSERT_TRUE(harness.Start());
    const int64_t now = TimerManager::NowT();
    const int64_t start = now + moment.start;
    const int64_t end = now + moment.end;
    if (moment.savedState) GameData::PlayerData().Set("TestEventSaveData", Save(start, end, *moment.savedState, 3));
    TestEventController& event = TestEventController::Instance();
    event.InitConfig(start, end, 8, 100);
    UIManager::UnLockModuleData(false);
    EXPECT_TRUE(event.IsLoadModule());
    EXPECT_EQ(event.Phase(), moment.phase);
    EXPECT_EQ(event.guides, moment.state == 0 && !moment.savedState ? 1 : 0);
    EXPECT_EQ(WidgetShown(), moment.shown);
    harness.Frames(1);
    const Json stored = Player()["TestEventSaveData"];
    EXPECT_EQ(stored.IsNull() ? -9 : stored["state"].Int(), moment.state);
    EXPECT_EQ(Paid(Player(), "settled"), moment.settled);
    harness.Stop();
  }
}

TEST_F(EventLife, AnOlderWindowsSaveIsSettledOnceAndThenStartsAfresh) {
  struct Older {
    const char* name;
    int state;
    int settled;
  };
  for (const Older& older : {Older{"left running", 0, 4}, Older{"settled at its end", 2, 0}}) {
    SCOPED_TRACE(older.name);
    Prepare(kNow - 3600, kNow + kDay, Save(kNow - 9 * kDay, kNow - 2 * kDay, older.state, 4));
    ASSERT_TRUE(StartWithCalendar());
    const Json stored = Player()["TestEventSaveData"];
    EXPECT_EQ(stored["startT"].Long(), kNow - 3600);
    EXPECT_EQ(stored["points"].Int(), 4) << "the event's own fields are its own reset's";
    EXPECT_EQ(stored["state"].Int(), 0);
    EXPECT_EQ(Paid(Player(), "settled"), older.settled);
    harness.Stop();
    ASSERT_TRUE(StartWithCalendar());
    EXPECT_EQ(Paid(Player(), "settled"), older.settled) << "a restart pays nothing more";
    harness.Stop();
  }
}

TEST_F(EventLife, TheCountdownRunsToTheSavesEndAndSettlesOnceWithTheEntriesHidden) {
  // The save's end comes ten seconds before the calendar's.
  Prepare(kNow - 3600, kNow + 60, Save(kNow - 3600, kNow + 50, 0, 3));
  ASSERT_TRUE(StartWithCalendar());
  const int64_t left = TestEventController::Instance().SaveData()->endT - TimerManager::NowT();
  EXPECT_TRUE(WidgetShown());
  harness.Wait(static_cast<double>(left) - 1.5);
  EXPECT_TRUE(WidgetShown()) << "one second left";
  EXPECT_EQ(Paid(Player(), "settled"), 0);
  harness.Wait(2);
  EXPECT_FALSE(WidgetShown());
  EXPECT_FALSE(::EventBar::Panel().Active()) << "nothing else shows on the bar";
  EXPECT_EQ(Paid(Player(), "settled"), 3);
  harness.Wait(120);
  EXPECT_EQ(Paid(Player(), "settled"), 3);

  harness.Stop();
  ASSERT_TRUE(StartWithCalendar());
  EXPECT_EQ(Paid(Player(), "settled"), 3) << "settled again: nothing more";
}

TEST_F(EventLife, AKillInsideTheSettlementPaysOnceAtTheNextStart) {
  // The calendar of the first start has no such event; a later answer in the run brings its ended window.
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  harness.SetDocument("player", "/TestEventSaveData", Save(kNow - 5 * kDay, kNow - 3600, 0, 3));
  harness.Server(Json::Object({{"calendar", Json::Object({{"entries", Json::Array()}})}}));
  ASSERT_TRUE(StartWithCalendar());
  TestEventController::Instance().InitConfig(kNow - 5 * kDay, kNow - 3600, 8, 100);
  TestEventController::Instance().InitSave({});
  EXPECT_EQ(Paid(GameData::PlayerData(), "settled"), 3) << "paid in memory";
  harness.Stop();  // before the frame's commit
  EXPECT_EQ(Paid(Player(), "settled"), 0);
  EXPECT_EQ(Player()["TestEventSaveData"]["state"].Int(), 0) << "neither the note nor the grant was stored";

  harness.Server(Calendar(kNow - 5 * kDay, kNow - 3600));
  ASSERT_TRUE(StartWithCalendar());
  EXPECT_EQ(Paid(Player(), "settled"), 3);
  EXPECT_EQ(Player()["TestEventSaveData"]["state"].Int(), 2);
}

TEST_F(EventLife, PacksFindTheirGoodsInEveryRunAndALatePackWritesNoSave) {
  // The backend's member, whose paid orders wait.
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Stop();

  // Running: the pack counts in the event.
  Prepare(kNow - 3600, kNow + kDay);
  harness.Server(Json::Object({{"unpushed", Json::Array({kTestPackId})}}));
  ASSERT_TRUE(StartWithCalendar());
  harness.Wait(3);
  EXPECT_EQ(Paid(Player(), "packs"), 1);
  EXPECT_EQ(Player()["TestEventSaveData"]["extraShopTime"], Json::Array({1}));
  harness.Stop();

  // Ended, with no save: the ordinary rewards only, and still no save.
  Prepare(kNow - 5 * kDay, kNow - 3600);
  harness.Server(Json::Object({{"unpushed", Json::Array({kTestPackId})}}));
  ASSERT_TRUE(StartWithCalendar());
  harness.Wait(3);
  EXPECT_EQ(Paid(Player(), "late"), 1);
  EXPECT_EQ(Paid(Player(), "packs"), 0);
  EXPECT_FALSE(Player().Has("TestEventSaveData"));
  harness.Stop();

  // Ended and settled to null: the same.
  Prepare(kNow - 5 * kDay, kNow - 3600, Json());
  harness.Server(Json::Object({{"unpushed", Json::Array({kTestPackId})}}));
  ASSERT_TRUE(StartWithCalendar());
  harness.Wait(3);
  EXPECT_EQ(Paid(Player(), "late"), 1);
  EXPECT_TRUE(Player()["TestEventSaveData"].IsNull());
}

}  // namespace
}  // namespace events_test
