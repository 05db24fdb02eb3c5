/*
 * Checks what a new day and a new week do to the save, and when they are due. Most tests write
 * fields into the player or board document, call GameData::GetNewDayData or GetNewWeekData
 * directly and read the same documents again. The last one goes through whole game starts at
 * chosen times instead and counts the callbacks of a registered feature. Its counters last for the
 * whole program, so it compares against a copy taken beforehand.
 */
#include "core/resets/resets.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "core_fixture.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"

namespace core_test {
namespace {

using Resets = CoreTest;

Json Player() { return GameData::PlayerData(); }

TEST_F(Resets, TheWeekStepsTheCyclePackBackButNotBelowTheSpendingFloor) {
  struct Case {
    int round;
    int spent;
    int after;
  };
  // Without enough spending, round 3 falls to 2 and round 6 to 3. Spending sets a floor: 600 lifts
  // round 1 to 2, and 1500 lifts round 0 to 3.
  for (const Case& c : {Case{3, 50, 2}, Case{0, 0, 0}, Case{6, 0, 3}, Case{1, 600, 2}, Case{0, 1500, 3}}) {
    // Free and step start above zero, so the zeros expected below must come from the reset.
    Player().Set("CyclePack", Json::Object({{"round", c.round}, {"free", 1}, {"step", 9}}));
    GameData::Run().totalRecharge = c.spent;
    GameData::GetNewWeekData();
    EXPECT_EQ(Player()["CyclePack"], Json::Object({{"round", c.after}, {"free", 0}, {"step", 0}}))
        << c.round << " " << c.spent;
  }
  EXPECT_TRUE(Player()["WeeklySpecial"].Bool());
}

TEST_F(Resets, TheDayRenewsCountersAndOnlyTheFirstClubReward) {
  // The received rewards are bits, and just the lowest survives the day: 7 (binary 111) becomes 1,
  // while 6 (binary 110) becomes 0.
  for (const auto& [before, after] : {std::pair{7, 1}, std::pair{6, 0}}) {
    Player().Set("BuyEnergyCount", 3);
    Player().Set("LoginCount", 4);
    Player()["GameClub"].Set("receive", before);
    GameData::ChessBoard().Set("OrderRefreshCount", 2);
    GameData::GetNewDayData();
    EXPECT_EQ(Player()["GameClub"]["receive"].Int(), after);
    EXPECT_EQ(Player()["BuyEnergyCount"].Int(), 0);
    EXPECT_EQ(Player()["LoginCount"].Int(), 0);
    EXPECT_EQ(GameData::ChessBoard()["OrderRefreshCount"].Int(), 0);
  }
  // The day's changes are written to storage in both documents.
  EXPECT_EQ(StoredDocument("PlayerData"), Player());
  EXPECT_EQ(StoredDocument("ChessBoard"), GameData::ChessBoard());
}

TEST_F(Resets, TheDayEndsWhatHasRunOut) {
  // One second in the past is enough to end it.
  Player().Set("StarterReward", kNow - 1);
  // An end equal to the present moment already counts as over, and start and receive are cleared
  // with it.
  Player().Set("Weekly", Json::Object({{"start", 1}, {"end", kNow}, {"receive", 3}}));
  Player().Set("VipPack", kNow + 100);
  Player()["AdCard"].Set("pay", 1);
  GameData::GetNewDayData();
  EXPECT_EQ(Player()["StarterReward"].Long(), 0);
  EXPECT_EQ(Player()["Weekly"], Json::Object({{"start", 0}, {"end", 0}, {"receive", 0}}));
  // With VipPack still running, pay goes from 1 to 6.
  EXPECT_EQ(Player()["AdCard"]["pay"].Int(), 6);
  EXPECT_TRUE(Player()["Event"]["shop"][0].Bool());
}

TEST_F(Resets, TheDailyPacksSellAgainEachDayWhileTheirTotalStays) {
  Player().Set("DailyPack", Json::Object({{"state", 3}, {"count", 5}, {"receive", 1}}));
  GameData::GetNewDayData();
  // State returns to 0 so the packs can be bought again, while count and receive carry over. The
  // stored copy is read, so the change must have been saved.
  EXPECT_EQ(StoredDocument("PlayerData")["DailyPack"], Json::Object({{"state", 0}, {"count", 5}, {"receive", 1}}));
  Player().Remove("DailyPack");
  GameData::GetNewDayData();
  EXPECT_FALSE(Player().Has("DailyPack")) << "made by the first purchase, not by the day";
}

TEST_F(Resets, UnlockedFeaturesAreRenewedFromTheirLevels) {
  GameConfig::Init();
  // Const protects the handle and not the list behind it, so Push still works.
  const Json tasks = Json::Array();
  for (int i = 0; i < 4; ++i) tasks.Push(Json::Object({{"value", 5}, {"step", 2}}));
  Player()["Season"].Set("task", tasks);
  Player()["Season"].Set("daily", 8);
  Player()["Season"].Set("rankReward", true);
  Player()["Community"]["reward"].Set("id", 5203);

  // Level 4 is below what both features need, so their values must pass through the day untouched.
  Player().Set("Level", 4);
  GameData::GetNewDayData();
  EXPECT_EQ(Player()["Season"]["daily"].Int(), 8);
  EXPECT_EQ(Player()["Community"]["reward"]["id"].Int(), 5203);

  // At level 20 both are unlocked, and the same call now renews them.
  Player().Set("Level", 20);
  GameData::GetNewDayData();
  EXPECT_EQ(Player()["Season"]["task"][0], Json::Object({{"value", 0}, {"step", 0}}));
  // The reset does not reach the last of the four tasks, which keeps its progress.
  EXPECT_EQ(Player()["Season"]["task"][3], Json::Object({{"value", 5}, {"step", 2}}));
  EXPECT_EQ(Player()["Season"]["daily"].Int(), 0);
  EXPECT_FALSE(Player()["Season"]["rankReward"].Bool(true));
  EXPECT_EQ(Player()["Community"]["reward"]["id"].Int(), -1);
  const Json shop = Player()["Community"]["shop"];
  // The first shop entry may be any id from 5200 to 5205, so a range is checked; the two after it
  // are fixed.
  EXPECT_GE(shop[0]["id"].Int(), 5200);
  EXPECT_LT(shop[0]["id"].Int(), 5206);
  EXPECT_EQ(shop[1], Json::Object({{"id", 5200}, {"count", 3}}));
  EXPECT_EQ(shop[2], Json::Object({{"id", 5201}, {"count", 3}}));
}

// A feature's renewals, counted. Registered once for the whole program, under a name that no game feature uses.
struct Renewals {
  int days = 0;
  int weeks = 0;
};
Renewals& Counted() {
  // Static storage lets the callbacks use the counters without a capture and keeps them valid as
  // long as the feature stays registered.
  static Renewals counted;
  // A static is initialised once, so further calls of Counted() do not register the feature again.
  static const bool registered = features::RegisterFeature({
      .name = "ZzTestRenewals",
      .rank = 1 << 30,
      .dailyReset = [] { ++counted.days; },
      .weeklyReset = [] { ++counted.weeks; },
  });
  (void)registered;
  return counted;
}

TEST(FeatureRenewals, RunOnceAtTheFirstStartOfANewDayOrWeek) {
  // Registers the feature before the harness and the run exist, so it is known when the game
  // starts.
  Renewals& counted = Counted();
  test::Harness harness;
  test::FeatureRun run(harness);
  // Tuesday, then the same day, Wednesday twice, and the next Monday.
  const int64_t tuesday = engine::LocalMidnight(test::kDefaultStart);
  ASSERT_TRUE(run.EnterMain(10, tuesday + 8 * test::kHour));
  struct Step {
    int64_t at;
    int days;
    int weeks;
  };
  // The counts are running totals, not gains per step. From Wednesday to Monday several midnights
  // pass, yet days rises just from 1 to 2: a return renews once, however long the absence.
  const Step steps[] = {
      {tuesday + 8 * test::kHour, 0, 0},
      {tuesday + 23 * test::kHour, 0, 0},
      {tuesday + test::kDay + 10, 1, 0},
      {tuesday + test::kDay + 12 * test::kHour, 1, 0},
      {tuesday + 6 * test::kDay + test::kHour, 2, 1},
  };
  // A copy taken after entering the game, so renewals from that first start do not count.
  const Renewals before = counted;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at - tuesday);
    ASSERT_TRUE(run.ComeBackAt(step.at));
    EXPECT_EQ(counted.days - before.days, step.days);
    EXPECT_EQ(counted.weeks - before.weeks, step.weeks);
  }
}

}  // namespace
}  // namespace core_test
