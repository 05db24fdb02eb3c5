/*
 * Puts a save into the state of some earlier version, runs GameData::UpdateSaveData and checks
 * what the player and board documents have become. Tests set the version and level first, because
 * these decide whether a save is repaired, upgraded step by step or begun again. Both documents
 * are reached through handles on the live save, so a value set before the update is what the
 * update reads, and reads afterwards see its result. The last test calls the padding helper for
 * the town's days directly.
 */
#include <gtest/gtest.h>

#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/migration/migration_steps.h"
#include "core/migration/update_save_data.h"
#include "core/save/game_data.h"
#include "core_fixture.h"

namespace core_test {
namespace {

// The config is loaded after the base fixture is up, since the expected number of unlock chains
// comes from it.
class Migration : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    GameConfig::Init();
  }

  // Returned by value, yet a Set on the result changes the save itself: a Json is a handle on
  // shared data, not a copy.
  static Json Player() { return GameData::PlayerData(); }
  static Json Board() { return GameData::ChessBoard(); }

  /// Both documents as they will be stored, for comparing two runs.
  static std::string Snapshot() { return Player().Dump() + Board().Dump(); }
};

TEST_F(Migration, ACurrentSaveIsOnlyRepairedAndASecondRunChangesNothing) {
  Player().Set("Level", 3);
  Player().Set("Guide", 7);
  Player().Set("Unlock", Json::Array({Json::Array({2, 1})}));
  Player().Remove("Thanks");
  // Index 2 holds day 3. The piece "3_6_0" is listed twice and both entries must go, leaving
  // "3_1_0".
  Player()["Renovate"].Set(2, Json::Array({"3_1_0", "3_6_0", "3_6_0"}));
  // An id of -1 marks an empty place in the old form; the repair turns it into an empty object,
  // here and in the slot below.
  Board()["Inventory"].Set(1, Json::Object({{"id", -1}, {"mask", 0}}));
  Board()["Slot"].Set(5, Json::Object({{"id", -1}}));

  GameData::UpdateSaveData();
  EXPECT_EQ(Player()["Version"].String(), "2.7.2");
  EXPECT_EQ(Player()["Guide"].Int(), -1);
  EXPECT_EQ(Player()["Renovate"][2], Json::Array({"3_1_0"}));
  EXPECT_EQ(Board()["Inventory"][1], Json::Object());
  EXPECT_EQ(Board()["Slot"][5], Json::Object());
  // The list is filled up to one entry for each chain of the config. The entry [2, 1] stays as it
  // was, and added ones read [-1, 0].
  EXPECT_EQ(Player()["Unlock"].Size(), GameConfig::Database().groupDatabase.ChainCount());
  EXPECT_EQ(Player()["Unlock"][0], Json::Array({2, 1}));
  EXPECT_EQ(Player()["Unlock"][1], Json::Array({-1, 0}));
  // The fallback is true, so this passes just when the removed key has been put back with the
  // value false.
  EXPECT_FALSE(Player()["Thanks"].Bool(true));
  // The update also writes both documents to storage, not merely to memory.
  EXPECT_EQ(StoredDocument("PlayerData"), Player());
  EXPECT_EQ(StoredDocument("ChessBoard"), Board());

  const std::string first = Snapshot();
  GameData::UpdateSaveData();
  EXPECT_EQ(Snapshot(), first);
}

TEST_F(Migration, ASaveOfAnOlderVersionRunsEveryLaterStepOnce) {
  Player().Set("Version", "2.3.5");
  Player().Set("Level", 41);
  // Round 0 comes out as 2 because 600 has been spent, the same floor that the weekly reset
  // applies; free and step return to 0.
  Player().Set("CyclePack", Json::Object({{"round", 0}, {"free", 1}, {"step", 4}}));
  Player().Set("Track", Json::Object());
  Player().Set("DailyPack", Json::Object());
  Player()["Season"].Set("task", Json::Array());
  // The queue's old form mixes counted objects with bare ids. Two of 2301 are spread into two
  // entries, and the bare 905 stays behind them.
  Board().Set("Reward", Json::Array({Json::Object({{"id", 2301}, {"count", 2}}), 905}));
  // The separate sort list is folded into the orders and then removed: order 3 ends up with pool
  // index 1.
  Board().Set("OrderPoolSort", Json::Array({4, 3, 2, 1, 0}));
  Board().Set("ReserveOrder", Json::Array());
  Player().Set("Renovate", Json::Array());
  GameData::Run().totalRecharge = 600;

  GameData::UpdateSaveData();
  EXPECT_EQ(Player()["Version"].String(), "2.7.2");
  EXPECT_EQ(Player()["CyclePack"], Json::Object({{"round", 2}, {"free", 0}, {"step", 0}}));
  EXPECT_FALSE(Player().Has("Track"));
  EXPECT_FALSE(Player().Has("DailyPack"));
  EXPECT_FALSE(Player()["Season"].Has("task"));
  EXPECT_EQ(Board()["Reward"], Json::Array({2301, 2301, 905}));
  EXPECT_EQ(Board()["Order"][3]["poolIndex"].Int(), 1);
  EXPECT_FALSE(Board().Has("OrderPoolSort"));
  EXPECT_FALSE(Board().Has("ReserveOrder"));
  EXPECT_EQ(Board()["OrderFinishSort"], Json::Array());
  EXPECT_EQ(Board()["OrderReserves"].Int(), 12);
  EXPECT_EQ(Board()["OrderRecoveryT"].Int(), 1);
  // Every day from 95 on was padded once and the named pieces were added once.
  const Json renovate = Player()["Renovate"];
  // The list is indexed by day minus one, so index 97 is day 98 and the 102 entries reach up to
  // day 102.
  EXPECT_EQ(renovate.Size(), 102);
  EXPECT_EQ(renovate[97], Json::Array({"98_2_0", "98_5_0"}));
  EXPECT_EQ(renovate[101], Json::Array({"102_5_0"}));
  EXPECT_EQ(renovate[86], Json::Array());
}

TEST_F(Migration, OrderReservesFollowTheLevel) {
  // Level 40 is the last to get 100 reserves; from 41 it is 12.
  for (const auto& [level, reserves] : {std::pair{40, 100}, std::pair{41, 12}}) {
    // The second level needs a fresh save. Tearing down before setting up keeps the calls paired
    // with the SetUp before the test and the TearDown after it.
    TearDown();
    SetUp();
    Player().Set("Version", "2.4.5");
    Player().Set("Level", level);
    GameData::UpdateSaveData();
    EXPECT_EQ(Board()["OrderReserves"].Int(), reserves) << level;
  }
}

TEST_F(Migration, TheWeeklyTownSlotsBecomeSevenPairs) {
  Player().Set("Version", "2.1.0");
  Player()["Monopoly"].Set("renovate", Json::Array({Json::Array({0, 0}), Json::Array(), Json::Array({2, 4})}));
  GameData::UpdateSaveData();
  const Json slots = Player()["WeekActivityRenovate"];
  ASSERT_EQ(slots.Size(), 7);
  // The second number of a pair rises by one: [0, 0] becomes [0, 1] and [2, 4] becomes [2, 5]. An
  // empty slot counts as [0, 0], and three slots are filled up to seven.
  EXPECT_EQ(slots[0], Json::Array({0, 1}));
  EXPECT_EQ(slots[1], Json::Array({0, 1}));
  EXPECT_EQ(slots[2], Json::Array({2, 5}));
  EXPECT_EQ(Player()["WeekActivity"], Json::Object());
}

// Level 3 falls under the limit, so the 5000 coins are lost and the player is back at level 1.
TEST_F(Migration, AnOldSaveBelowLevelFourBeginsAgain) {
  Player().Set("Version", "1.9.0");
  Player().Set("Level", 3);
  Player().Set("Coin", 5000);
  GameData::UpdateSaveData();
  EXPECT_EQ(Player()["Coin"].Int(), 0);
  EXPECT_EQ(Player()["Level"].Int(), 1);
  // The login time is kept as text and has to be converted back. Zero tells a new beginning from a
  // kept save, whose login is 1.
  EXPECT_EQ(TimerManager::FromSaveText(Player()["LoginT"].String()), 0);
}

TEST_F(Migration, AnOldSaveFromLevelFourKeepsItsProgress) {
  Player().Set("Version", "1.8.0");
  for (const auto& [key, value] :
       {std::pair{"Level", 9}, std::pair{"Exp", 12}, std::pair{"Coin", 3000}, std::pair{"Gem", 44},
        std::pair{"Energy", 77}, std::pair{"Day", 6}, std::pair{"Task", 3}}) {
    Player().Set(key, value);
  }
  // The time held under ToyPack is expected under VipPack after the update.
  Player().Set("ToyPack", int64_t{1709990000});
  Player().Set("AvatarFrame", Json::Object({{"none", true}, {"activity_2", true}}));
  // An old town of more days than the template knows.
  Json renovate = Json::Array();
  for (int day = 1; day <= 110; ++day) renovate.Push(Json::Array({std::to_string(day) + "_1_0"}));
  Player().Set("Renovate", renovate);
  Board().Set("Reward", Json::Array({Json::Object({{"id", 103}, {"count", 3}}), 205}));
  Board()["Slot"].Set(0, Json::Object({{"id", 404}, {"mask", 0}}));

  GameData::UpdateSaveData();
  EXPECT_EQ(Player()["Level"].Int(), 9);
  EXPECT_EQ(Player()["Coin"].Int(), 3000);
  EXPECT_EQ(Player()["Task"].Int(), 3);
  EXPECT_EQ(Player()["Guide"].Int(), -1);
  EXPECT_EQ(Player()["VipPack"].Long(), 1709990000);
  EXPECT_TRUE(Player()["AvatarFrame"]["activity_2"].Bool());
  // Just the bit 256 is tested; the other bits may have any value.
  EXPECT_EQ(Player()["SideGuide"].Int() & 256, 256);
  // A list longer than the 102 days an empty one is padded to is not cut, and its last day keeps
  // its piece.
  EXPECT_EQ(Player()["Renovate"].Size(), 110);
  EXPECT_EQ(Player()["Renovate"][109], Json::Array({"110_1_0"}));
  EXPECT_EQ(Board()["Reward"], Json::Array({103, 103, 103, 205}));
  EXPECT_EQ(Board()["Slot"][0]["id"].Int(), 404);
  // The login of second 1: a later start, which renews the day and the week.
  EXPECT_EQ(TimerManager::FromSaveText(Player()["LoginT"].String()), 1);
}

TEST_F(Migration, RenovateIsPaddedBeforeAPieceIsAdded) {
  Json days = Json::Array();
  for (int day = 0; day < 80; ++day) days.Push(Json::Array());
  Player().Set("Renovate", days);
  // The 80 days are first padded to 87, since day 87 lives at index 86. The piece is given without
  // its day and stored as "87_5_0".
  GameData::UpdateRenovate(87, {"5_0"});
  EXPECT_EQ(Player()["Renovate"].Size(), 87);
  EXPECT_EQ(Player()["Renovate"][86], Json::Array({"87_5_0"}));
  // The third argument takes pieces away, also named without the day. The day itself stays in the
  // list, now empty.
  GameData::UpdateRenovate(87, {}, {"5_0"});
  EXPECT_EQ(Player()["Renovate"][86], Json::Array());
}

}  // namespace
}  // namespace core_test
