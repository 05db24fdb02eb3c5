// The race in the running game: a merge's roll, a gate settled once, one passage at a time, the race's end by its
// last gate and by the clock, and what a kill after a payment leaves.
#include <gtest/gtest.h>

#include <string>

#include "core/clock/timer_manager.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "engine/scene/scene.h"
#include "events/race/puggsy_controller.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace race {
namespace {

// Plays the race in a started game and judges it mostly by the save it leaves. A test builds a
// PuggsySaveData document, enters with it, then drives the controller or its pages and reads the
// document back. Payments are taken as the gain since a mark, so the player's starting balance
// does not matter. A test that enters more than once stops the harness in between.
constexpr int64_t kNow = test::kDefaultStart;
constexpr int64_t kStart = kNow - test::kHour;
constexpr int64_t kEnd = kNow + test::kDay;

/// The shipped gates: what a gate asks and pays comes from the table, so that tuning it changes no test.
Json Gate(int gate) { return engine::ReadJsonAsset("config/tables/puggsygate.json")[gate]; }
int Target(int gate) { return Gate(gate)["point"].Int(); }
// Adds up every entry of the list with this id, so entries of 5 and 3 give 8, and a list without
// the id gives 0.
int Paid(int gate, const char* list, int id) {
  int count = 0;
  for (const Json& reward : Gate(gate)[list].Items()) count += reward["id"].Int() == id ? reward["count"].Int() : 0;
  return count;
}
/// The player's lane at the target of `gate`, the others at `others`.
Json Arrived(int gate, int others) { return Json::Array({Target(gate), others, others, others, others}); }

class RaceRun : public testing::Test {
 protected:
  /// A player at `level` in a running race; `save` members replace those of a fresh save at gate 0.
  bool Enter(int level = 8, const Json& save = Json()) {
    // The calendar and the save both read the member `end`, so a test that wants another end must
    // set it before entering.
    run.Calendar({{.id = 65001, .code = "StarTrek_1", .startT = kStart, .endT = end}});
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    // Without a `save` no race document is written, so whatever Stored() then returns was made by
    // the game itself.
    if (!save.IsNull()) harness.SetDocument("player", "/PuggsySaveData", Saved(save));
    if (!harness.Start()) return false;
    harness.Frames(3);
    test::CloseStartWindows(harness);
    return true;
  }
  // Members are replaced whole, not merged: a `grades` override has to list all five lanes. The
  // defaults put the player in lane 0, with a winTrack of -1 because no lane has arrived.
  Json Saved(const Json& members) const {
    Json save = Json::Object({{"className", "PuggsySaveData"},
                              {"startT", kStart},
                              {"endT", end},
                              {"state", 0},
                              {"level", 0},
                              {"track", 0},
                              {"winTrack", -1},
                              {"grades", Json::Array({0, 0, 0, 0, 0})},
                              {"names", Json::Array({"你", "a", "b", "c", "d"})},
                              {"isGateSettle", false}});
    for (const auto& [key, value] : members.Members()) save.Set(key, value);
    return save;
  }
  PuggsyController& Race() { return PuggsyController::Instance(); }
  // Null while the player has no race save, which is how the level 7 case shows that nothing was
  // created.
  Json Stored() const { return harness.Get("player")["PuggsySaveData"]; }
  // Also true for a window that is closed but kept: the clock test still finds the standings after
  // closing them. UIManager::IsWindowOpen is the check for an open one.
  static bool Loaded(const char* page) { return UIManager::FindWindow(page) != nullptr; }

  test::Harness harness;
  test::FeatureRun run{harness};
  // The fixture is built anew for each test, so shortening this in one does not reach the next.
  int64_t end = kEnd;
};

TEST_F(RaceRun, AMergeScoresOnlyInARunningRaceFromTheUnlockLevelAndByTheRate) {
  ASSERT_TRUE(Enter(7));
  EXPECT_EQ(Race().RandomGetPoint(), -1) << "below level 8 the race does not load";
  EXPECT_TRUE(Stored().IsNull());
  harness.Stop();

  ASSERT_TRUE(Enter());
  EXPECT_EQ(Race().RandomGetPoint(), 1);
  // A fresh save brings its own lane for the player, so the index comes from `track` instead of
  // being taken as 0.
  EXPECT_EQ(Stored()["grades"][Stored()["track"].Int()].Int(), 1);
  // Keeps the window that Enter used, so the -1 that follows comes from the rate and not from a
  // race outside its time.
  Race().InitConfig(kStart, kEnd, 8, 0);
  EXPECT_EQ(Race().RandomGetPoint(), -1) << "a rate of 0 scores nothing";
}

TEST_F(RaceRun, AtTheTargetEveryMergeStillScoresAndQueuesTheStandings) {
  // The player starts on the target as winner. RandomGetPoint must still return 1 while the grades
  // stay put, so its result tells that the merge scored, not that a lane moved.
  ASSERT_TRUE(Enter(8, Json::Object({{"grades", Arrived(0, 2)}, {"winTrack", 0}})));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Race().RandomGetPoint(), 1);
    harness.Wait(4);
  }
  EXPECT_EQ(Stored()["grades"], Arrived(0, 2)) << "nothing moves any more";
}

// One save and what settling it leaves. `settled` is the flag afterwards and `gems` only what this
// run pays, so a gate settled earlier expects true and 0.
struct Settle {
  const char* name;
  Json save;
  bool settled;
  int gems;
};

TEST_F(RaceRun, AGateSettlesOnceWhenThePlayersBoatHasArrived) {
  const int gems = Paid(0, "winReward", RewardId::kGem);
  const Settle cases[] = {
      {"first to arrive", Json::Object({{"grades", Arrived(0, 3)}, {"winTrack", 0}}), true, gems},
      {"arrived second", Json::Object({{"grades", Json::Array({Target(0), Target(0), 3, 3, 3})}, {"winTrack", 1}}),
       true, 0},
      {"not there yet", Json::Object({{"grades", Json::Array({Target(0) - 1, 3, 3, 3, 3})}}), false, 0},
      {"settled before", Json::Object({{"grades", Arrived(0, 3)}, {"winTrack", 0}, {"isGateSettle", true}}), true, 0},
  };
  for (const Settle& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Enter(8, c.save));
    // Marked after the start, so that only what settling pays is counted.
    const test::SaveMark before = run.Mark();
    int ended = 0;
    // The second call comes with no frame in between, so the first must already have settled the
    // gate or the gems would be paid twice.
    Race().SettleInside([&] { ++ended; });
    Race().SettleInside([&] { ++ended; });
    harness.Wait(3);
    test::CloseStartWindows(harness);
    EXPECT_EQ(Stored()["isGateSettle"].Bool(), c.settled);
    EXPECT_EQ(run.Gained(before, RewardId::kGem), c.gems);
    EXPECT_EQ(ended, 2) << "the end action runs whether or not anything was paid";
    harness.Stop();
  }
}

TEST_F(RaceRun, APassageRunsOnceAtATimeAndPaysOnce) {
  // The gate is already settled, so opening the map has only the passage left to run and pay.
  ASSERT_TRUE(Enter(8, Json::Object({{"grades", Arrived(0, 3)}, {"isGateSettle", true}})));
  const int passage = Paid(0, "throughReward", RewardId::kCoin);
  const test::SaveMark before = run.Mark();
  harness.Open("PuggsyPage");
  harness.Wait(1);
  ui::BaseWindow* map = UIManager::FindWindow(kMapPage);
  ASSERT_NE(map, nullptr);
  // The map closes about a second into the passage and opens again at once. A second passage
  // started here would show as double coins after the wait.
  map->CloseWindow();
  harness.Open("PuggsyPage");  // again within the passage's 3.6 s
  harness.Wait(5);
  EXPECT_EQ(Stored()["level"].Int(), 1);
  EXPECT_FALSE(Stored()["isGateSettle"].Bool());
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), passage) << "gate 0's passage";
  // The passage cleared isGateSettle, and AddLevel refuses a gate without it.
  EXPECT_FALSE(Race().AddLevel({})) << "the next gate is not settled";

  // A kill after the passage pays nothing again.
  harness.Stop();
  harness.Start();
  harness.Frames(3);
  test::CloseStartWindows(harness);
  // `before` dates from ahead of the first passage, so this gain spans both sessions and a
  // repeated payment would show.
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), passage);
  EXPECT_EQ(Stored()["level"].Int(), 1);
}

TEST_F(RaceRun, TheLastPassageEndsTheRaceAndTakesBothPagesAway) {
  // Gates count from 0, so 11 is the last one and passing it leaves the level at 12.
  ASSERT_TRUE(Enter(8, Json::Object({{"level", 11}, {"grades", Arrived(11, 1)}, {"isGateSettle", true}})));
  harness.Open("PuggsyInsidePage");
  harness.Wait(3);
  test::CloseStartWindows(harness);
  // Called directly, without the map's animation; true means that the gate was passed.
  ASSERT_TRUE(Race().AddLevel({}));
  harness.Wait(1);
  EXPECT_EQ(Stored()["state"].Int(), 1);
  EXPECT_EQ(Stored()["level"].Int(), 12);
  EXPECT_FALSE(Loaded(kMapPage));
  EXPECT_FALSE(Loaded(kStandingsPage));
  EXPECT_FALSE(Race().AddLevel({}));
}

TEST_F(RaceRun, TheClocksEndClosesAndDestroysBothPagesAndPaysNothing) {
  // Thirty seconds leave room for the waits below, so both pages exist before the race runs out.
  end = kNow + 30;
  ASSERT_TRUE(Enter(8, Json::Object({{"grades", Json::Array({4, 3, 3, 3, 3})}})));
  harness.Open("PuggsyInsidePage");
  harness.Wait(3);
  harness.Tap("PuggsyInsidePage/btn_close");  // the standings' close goes on to the map
  harness.Wait(2);
  ASSERT_TRUE(Loaded(kMapPage));
  ASSERT_TRUE(Loaded(kStandingsPage));
  const test::SaveMark before = run.Mark();
  run.RunUntil(end + 5);
  EXPECT_FALSE(Loaded(kMapPage));
  EXPECT_FALSE(Loaded(kStandingsPage));
  // State 2 is the end by the clock; the last passage leaves 1.
  EXPECT_EQ(Stored()["state"].Int(), 2);
  EXPECT_EQ(run.Gained(before, RewardId::kGem), 0);
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 0);
}

TEST_F(RaceRun, TheTreasureIsPaidOnceAcrossAKillAndReopenings) {
  // Arrived and first but not settled, so opening the standings is what settles the gate and pays.
  ASSERT_TRUE(Enter(8, Json::Object({{"grades", Arrived(0, 3)}, {"winTrack", 0}})));
  const test::SaveMark before = run.Mark();
  harness.Open("PuggsyInsidePage");
  harness.Wait(4);
  EXPECT_TRUE(Stored()["isGateSettle"].Bool());
  harness.Stop();
  harness.Start();
  harness.Frames(3);
  test::CloseStartWindows(harness);
  harness.Open("PuggsyInsidePage");
  harness.Wait(4);
  test::CloseStartWindows(harness);
  // Scoring at the target queues the standings once more, a further chance to pay after the
  // restart and the reopening.
  EXPECT_EQ(Race().RandomGetPoint(), 1) << "a merge after the arrival";
  harness.Wait(4);
  test::CloseStartWindows(harness);
  // Measured from the first mark across both sessions, so exactly one winReward must have come in.
  EXPECT_EQ(run.Gained(before, RewardId::kGem), Paid(0, "winReward", RewardId::kGem));
}

// The map builds only the islands near its view, the boat's marker among them, and its shop the first time that opens;
// the shop sells all the same.
TEST_F(RaceRun, TheMapBuildsTheIslandsNearItsViewAndItsShopOnFirstUse) {
  ASSERT_TRUE(Enter(8, Json::Object({{"level", 6}})));
  harness.Open("PuggsyPage");
  harness.Wait(1);
  const engine::Node page = engine::SceneRoot().Find(kMapPage);
  const size_t built = page.FindAll("PuggsyIsland").size();
  // More than one shows that neighbours are built too; fewer than 12 shows that the whole map is
  // not.
  EXPECT_GT(built, 1u);
  EXPECT_LT(built, 12u);
  // Islands count from 0, so at level 6 the one passed last is island5. Its holder is looked up
  // first, since the PuggsyIsland inside it is there only once built.
  const engine::Node boatBy = page.Find("island5");
  ASSERT_TRUE(boatBy.TryFind("PuggsyIsland")) << "the island passed last is in view";
  EXPECT_TRUE(boatBy.Find("tip").Shown());
  EXPECT_FALSE(page.TryFind("PuggsyExtraShop"));

  harness.Tap("PuggsyPage/btn_extraShop");
  harness.Wait(1);
  EXPECT_TRUE(page.Find("go_extraPage/payBtn").Shown());
  bool titled = false;
  for (const Json& text : harness.Screen()["texts"].Items()) titled = titled || text.String() == "竞速补给";
  EXPECT_TRUE(titled);
  harness.Tap("PuggsyExtraShop/btn_close");
  harness.Wait(1);
  EXPECT_FALSE(page.Find("go_extraPage").Active());
  // Closing the shop must hide its panel alone and leave the map beneath it open.
  EXPECT_TRUE(UIManager::IsWindowOpen(kMapPage));
}

}  // namespace
}  // namespace race
