/*
 * Checks how coins, gems and energy regenerate, change, stop at their limits and are spent, with
 * the clock held at a set second. Regeneration runs on small hand-made documents, while the other
 * tests change the player's save and read back the balance, the stored copy, the change log or the
 * energy event.
 */
#include "core/currency/currency.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core_fixture.h"
#include "engine/base/scope.h"

namespace core_test {
namespace {

using Currency = CoreTest;

Json Player() { return GameData::PlayerData(); }

TEST_F(Currency, RegenerationAddsWholePeriodsUpToTheLimit) {
  struct Case {
    const char* what;
    int64_t stamp;
    int value;
    int limit;
    int valueAfter;
    int64_t stampAfter;
  };
  // With a period of 120, 250 seconds hold two whole periods and 10 seconds over. 98 becomes 100,
  // meets the limit and clears its stamp to 0; 97 becomes 99 and its stamp moves on by 240, to 10
  // seconds ago. The last stamp lies 2^33 seconds back, more than 32 bits can hold.
  const Case cases[] = {
      {"reaches the limit and goes idle", kNow - 250, 98, 100, 100, 0},
      {"keeps the part of a period already run", kNow - 250, 97, 100, 99, kNow - 10},
      {"no whole period yet", kNow - 119, 50, 100, 50, kNow - 119},
      {"above the limit stays", kNow - 250, 130, 100, 130, 0},
      {"an idle timer fills at once", 0, 20, 100, 100, 0},
      {"a stamp from the future takes nothing", kNow + 500, 60, 100, 60, kNow + 500},
      {"a stamp far in the past", kNow - (int64_t{1} << 33), 0, 100, 100, 0},
  };
  for (const Case& c : cases) {
    // const covers only the handle: LoadAddValue writes the new value and stamp into the shared
    // object.
    const Json doc = Json::Object({{"T", c.stamp}, {"V", c.value}});
    GameData::LoadAddValue(doc, "T", "V", "PlayerData", 120, c.limit);
    EXPECT_EQ(doc["V"].Int(), c.valueAfter) << c.what;
    EXPECT_EQ(doc["T"].Long(), c.stampAfter) << c.what;
  }
}

TEST_F(Currency, AfterTheYear2038TheTimerStillCounts) {
  // 2^32 lies past the signed 32-bit range of seconds, which ends in January 2038.
  const int64_t later = int64_t{1} << 32;
  TimerManager::SetNow(later);
  const Json doc = Json::Object({{"T", later - 250}, {"V", 97}});
  GameData::LoadAddValue(doc, "T", "V", "PlayerData", 120, 100);
  EXPECT_EQ(doc["V"].Int(), 99);
  EXPECT_EQ(doc["T"].Long(), later - 10);
}

TEST_F(Currency, EveryChangeIsSavedAndLogged) {
  Player().Set("Coin", 100);
  GameData::ChangeCoin(50, {}, true, 3);
  GameData::ChangeCoin(-30);
  EXPECT_EQ(Player()["Coin"].Int(), 120);
  EXPECT_EQ(StoredDocument("PlayerData")["Coin"].Int(), 120);
  const Json log = GameData::Run().dataList;
  ASSERT_EQ(log.Size(), 2);
  // An entry holds the balance after the change, not the amount: 100 + 50 gives 150, then 150 - 30
  // gives 120.
  EXPECT_EQ(log[0], Json::Object({{"key", "Coin"}, {"value", 150}}));
  EXPECT_EQ(log[1]["value"].Int(), 120);

  GameData::ChangeGem(-5);
  GameData::ChangeEnergy(7);
  EXPECT_EQ(StoredDocument("PlayerData")["Gem"].Int(), Player()["Gem"].Int());
  EXPECT_EQ(GameData::Run().dataList[3]["key"].String(), "Energy");
}

TEST_F(Currency, BalancesStopAtTheEndsOfTheirRange) {
  // Ten below the top, so adding 1000 would overflow an int; the balance stops at INT_MAX instead.
  Player().Set("Gem", INT_MAX - 10);
  GameData::ChangeGem(1000);
  EXPECT_EQ(Player()["Gem"].Int(), INT_MAX);
  Player().Set("Coin", INT_MIN + 1);
  // ChangeCoin does not check what is held, so a balance can go below zero; only the TryPay calls
  // refuse.
  GameData::ChangeCoin(-5);
  EXPECT_EQ(Player()["Coin"].Int(), INT_MIN);
}

TEST_F(Currency, GuardedSpendsRefuseWhatIsNotHeld) {
  Player().Set("Coin", 40);
  EXPECT_FALSE(GameData::TryPayCoin(41));
  EXPECT_EQ(Player()["Coin"].Int(), 40);
  EXPECT_TRUE(GameData::TryPayCoin(40));
  EXPECT_EQ(Player()["Coin"].Int(), 0);
  Player().Set("Gem", 3);
  EXPECT_FALSE(GameData::TryPayGem(4, 0));
  EXPECT_EQ(Player()["Gem"].Int(), 3);
  EXPECT_TRUE(GameData::TryPayGem(3, 0));
  EXPECT_EQ(Player()["Gem"].Int(), 0);
}

TEST_F(Currency, EverySpendOfEnergyIsAnnouncedFreeOnesToo) {
  engine::Owner owner;
  std::vector<int> heard;
  GameData::energyUseEvent().Add(&owner, [&](int num) { heard.push_back(num); });
  GameData::ChangeEnergy(0);
  GameData::ChangeEnergy(-3);
  GameData::ChangeEnergy(5);
  // The change of 0 is announced as a free spend, while the gain of 5 is not.
  EXPECT_EQ(heard, (std::vector<int>{0, -3}));
}

TEST_F(Currency, TheCapRisesWhileTheVipPackRuns) {
  EXPECT_EQ(GameData::EnergyLimit(), 100);
  // The pack's value is its end time: one second ahead of the clock still lifts the cap from 100
  // to 120.
  Player().Set("VipPack", kNow + 1);
  EXPECT_EQ(GameData::EnergyLimit(), 120);
}

}  // namespace
}  // namespace core_test
