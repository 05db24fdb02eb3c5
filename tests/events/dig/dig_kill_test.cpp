// A level whose last treat was dug pays even when the game dies before the page's level-end animation pays it: at
// the next load in the window, in a run after the window's end, at the clock's end, and in the next edition before
// its fresh save; always once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rewards/reward_ids.h"
#include "engine/assets/assets.h"
#include "events/dig/dig_fixture.h"
#include "events/dig/gewl_page.h"

namespace dig_test {
namespace {

constexpr int kLevelOneCoins = 200;

/// A packaged table read as `text` for as long as it stands.
struct TableOverride {
  TableOverride(const std::string& path, const Json& text) { engine::OverrideAsset(path, text.Dump()); }
  ~TableOverride() { engine::ClearAssetOverrides(); }
  TableOverride(const TableOverride&) = delete;
  TableOverride& operator=(const TableOverride&) = delete;
};

class DigKillTest : public DigTest {
 protected:
  /// A stored save as a kill during the level-end leaves it, written by hand as any earlier build stored it: both
  /// treats of level 1 found, the reward not paid.
  Json FoundUnpaid() const {
    const Json column = Json::Array({0, 0, 0, 0});
    Json grid = Json::Array({column, column, column, column});
    grid[0].Set(0, 1);
    grid[2].Set(0, 2);
    grid[3].Set(0, 2);
    return Saved(Json::Object({{"shapeId", 0},
                               {"grid", grid},
                               {"gewlBricks", Json::Array({Json::Object({{"id", 0}, {"pos", 0}, {"unLockCount", 0}}),
                                                           Json::Object({{"id", 1}, {"pos", 2}, {"unLockCount", 0}})})},
                               {"pickaxeCount", 3}}));
  }
  /// That save stored while the game is down, in the dig's window; the game starts at the test's `ComeBackAt`.
  void StoreFoundUnpaid() {
    run.Calendar({{.id = 64001, .code = dig::kCalendarCode, .startT = startT, .endT = endT}});
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Energy", 100);
    harness.SetDocument("player", "/GewlSaveData", FoundUnpaid());
  }
  bool StoredLevelFound() const {
    const Json treats = Stored()["gewlBricks"];
    if (!treats.IsArray() || treats.Empty()) return false;
    for (const Json& treat : treats.Items()) {
      if (treat["unLockCount"].Int() > 0) return false;
    }
    return true;
  }
};

TEST_F(DigKillTest, AKillDuringTheLevelEndOnThePageLeavesTheLevelToBePaidAtTheNextLoad) {
  Enter(Saved(Json::Object({{"pickaxeCount", 30}})));
  const test::SaveMark before = run.Mark();
  harness.Open(dig::kPage);
  harness.Wait(1.5);
  for (int k = 1; k <= Treats(); ++k) {
    const std::vector<int> cells = CellsOf(k);
    for (size_t i = 0; i < cells.size(); ++i) {
      harness.Tap("GewlPage/" + std::to_string(cells[i]));
      // A found treat flies to its crown before the field takes taps again; the last one's flight is cut short.
      harness.Wait(i + 1 < cells.size() ? 1.4 : k < Treats() ? 3.6 : 1.0);
    }
  }
  // Inside the level-end: every treat found and stored, nothing paid yet.
  ASSERT_TRUE(StoredLevelFound());
  ASSERT_EQ(run.Gained(before, RewardId::kCoin), 0);
  const Json atKill = harness.Get("player");
  // Where the page lives to pay it, this is the level that follows.
  harness.Wait(9);
  const Json uninterrupted = Stored();
  ASSERT_EQ(uninterrupted["level"].Int(), 1);
  harness.Stop();
  for (const char* key : {"/GewlSaveData", "/Coin", "/Energy"}) {
    harness.SetDocument("player", key, atKill[std::string_view(key + 1)]);
  }
  ASSERT_TRUE(run.ComeBackAt(kNow + 60));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
  EXPECT_EQ(Stored()["level"].Int(), 1) << "the next level is stored with the payment";
  EXPECT_EQ(Stored()["gewlBricks"], uninterrupted["gewlBricks"]) << "the same next level as without the kill";
  EXPECT_EQ(Stored()["shapeId"], uninterrupted["shapeId"]);
  EXPECT_FALSE(StoredLevelFound());
  harness.Open(dig::kPage);
  harness.Wait(6);
  EXPECT_TRUE(UIManager::IsWindowOpen(dig::kPage));
  EXPECT_EQ(static_cast<GewlPage*>(UIManager::FindWindow(dig::kPage))->ShownLevel(), 1);
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins) << "the page shows what is paid, and pays nothing";
}

TEST_F(DigKillTest, AStoredFoundLevelIsPaidOnceWhereverThePlayerComesBack) {
  struct Case {
    const char* what;
    /// When the player comes back, from the window's end.
    std::function<int64_t(int64_t end)> at;
  };
  const std::vector<Case> cases = {
      {"in the window", [](int64_t) { return kNow + 60; }},
      {"after the window's end, where the dig no longer loads", [](int64_t end) { return end + 60; }},
  };
  Json nextLevel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreFoundUnpaid();
    const test::SaveMark before = run.Mark();
    const int64_t at = c.at(endT);
    ASSERT_TRUE(run.ComeBackAt(at));
    EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
    EXPECT_EQ(Stored()["level"].Int(), 1);
    EXPECT_FALSE(StoredLevelFound());
    // The next level follows from the found one, wherever it was paid.
    if (nextLevel.IsNull()) nextLevel = Stored()["gewlBricks"];
    EXPECT_EQ(Stored()["gewlBricks"], nextLevel);
    ASSERT_TRUE(run.ComeBackAt(at + 60));
    ASSERT_TRUE(run.ComeBackAt(endT + test::kDay));
    EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins) << "never twice";
    harness.Stop();
  }
}

TEST_F(DigKillTest, TheNextEditionPaysTheLastOnesFoundLevelBeforeItsFreshSave) {
  StoreFoundUnpaid();
  const test::SaveMark before = run.Mark();
  const int64_t nextStart = endT + 10 * test::kDay;
  run.Calendar({{.id = 64002, .code = dig::kCalendarCode, .startT = nextStart, .endT = nextStart + 5 * test::kDay}});
  ASSERT_TRUE(run.ComeBackAt(nextStart + 60));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
  EXPECT_EQ(Stored()["startT"].Long(), nextStart) << "then the new edition begins anew";
  EXPECT_EQ(Stored()["level"].Int(), 0);
  EXPECT_FALSE(StoredLevelFound());
  ASSERT_TRUE(run.ComeBackAt(nextStart + 120));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
}

TEST_F(DigKillTest, TheClocksEndPaysAFoundLevelThatNoPageIsThereToPay) {
  endT = kNow + 30;
  Enter(Saved(Json::Object({{"pickaxeCount", 30}})));
  const test::SaveMark before = run.Mark();
  // Dug without the page, as a page closed during its level-end leaves it.
  for (int k = 1; k <= Treats(); ++k) {
    for (const int cell : CellsOf(k)) {
      int found = 0;
      ASSERT_TRUE(Dig().TryUsePickaxe(cell, found));
    }
  }
  ASSERT_TRUE(StoredLevelFound());
  run.RunUntil(endT + 5);
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
  EXPECT_EQ(Stored()["level"].Int(), 1);
  EXPECT_EQ(Stored()["state"].Int(), 0) << "the end settles nothing else";
  ASSERT_TRUE(run.ComeBackAt(endT + 60));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
}

TEST_F(DigKillTest, AFoundLevelWhoseNextCannotBeLaidOutIsPaidOnceAndEndsTheDig) {
  // Level 2 asks for more treats than any crown layout holds.
  Json levels = engine::ReadJsonAsset("config/tables/gewllevel.json");
  levels[1].Set("brickNum", 9);
  const TableOverride table("config/tables/gewllevel.json", levels);
  StoreFoundUnpaid();
  const test::SaveMark before = run.Mark();
  // The first load pays the level and logs that the next cannot be laid out; the later ones find nothing to pay.
  EXPECT_THROW(run.ComeBackAt(kNow + 60), std::exception);
  harness.TakeErrors();
  for (int k = 2; k <= 3; ++k) ASSERT_TRUE(run.ComeBackAt(kNow + 60 * k));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins) << "paid at the first load only";
  EXPECT_EQ(Stored()["state"].Int(), 1) << "nothing is left to dig";
}

TEST_F(DigKillTest, AFoundLevelWaitsForTheDigsOwnLoadWhileItsWindowRunsSoThatItsPickaxesAreKept) {
  Json levels = engine::ReadJsonAsset("config/tables/gewllevel.json");
  levels[0].Set("rewardlist", Json::Array({Json::Object({{"id", RewardId::kPickaxe}, {"count", 2}}),
                                           Json::Object({{"id", RewardId::kCoin}, {"count", kLevelOneCoins}})}));
  const TableOverride table("config/tables/gewllevel.json", levels);
  StoreFoundUnpaid();
  const test::SaveMark before = run.Mark();
  // A start in the window whose calendar lists no dig: the dig does not load, and its level waits.
  run.Calendar({});
  ASSERT_TRUE(run.ComeBackAt(kNow + 60));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 0);
  EXPECT_TRUE(StoredLevelFound());
  run.Calendar({{.id = 64001, .code = dig::kCalendarCode, .startT = startT, .endT = endT}});
  ASSERT_TRUE(run.ComeBackAt(kNow + 120));
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), kLevelOneCoins);
  EXPECT_EQ(Stored()["level"].Int(), 1);
  EXPECT_EQ(Stored()["pickaxeCount"].Int(), 5) << "the three left and the level's two";
}

}  // namespace
}  // namespace dig_test
