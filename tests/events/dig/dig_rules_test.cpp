// The dig's rules in the running game: a new window's save and its notice, what a dig costs, where pickaxes come from,
// the extra shop's band and day, the last level's payment across a kill, the clock's end that does nothing, and a
// level that cannot be laid out.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/goods/goods_catalogue.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "events/dig/dig_fixture.h"
#include "events/dig/gewl_widget.h"
#include "events/framework/event_bar.h"
#include "ui/base_window.h"

namespace dig_test {
namespace {

// Checks the dig's rules mostly by calling its controller in a running game and reading the stored
// save, with few taps. Enter starts the game from a given save; Reload, or a stop and a start,
// stands for a kill, so what holds afterwards must have been written before. Where chance would
// decide, InitConfig is called again after the start with a drop rate of 100 or 0. Tests that
// change the board or a table set up the calendar, a new save and its documents themselves, in
// that order, before the start.
TEST_F(DigTest, ANewWindowLaysOutLevelOneWithOnePickaxeAndGreetsOnce) {
  // An empty document stands for a player with no dig save yet. The queue is asked for the notice
  // before the start windows are closed, since closing them empties it of the notice.
  Enter(Json(), 8, false);
  EXPECT_TRUE(Queued(dig::kNoticePage));
  test::CloseStartWindows(harness);
  const Json save = Stored();
  EXPECT_EQ(save["state"].Int(), 0);
  EXPECT_EQ(save["level"].Int(), 0);
  EXPECT_EQ(save["pickaxeCount"].Int(), 1);
  ASSERT_EQ(save["grid"].Size(), 4) << "level 1 is 4 wide";
  // The grid is indexed by x and then by y, and 0 marks a cell that has not been dug.
  EXPECT_EQ(save["grid"][3], Json::Array({0, 0, 0, 0}));
  ASSERT_EQ(save["gewlBricks"].Size(), 2);
  EXPECT_EQ(Dig().GetCurGewlShape()->type, 2);

  // The stored level comes back with the same treats where they were.
  const dig::Field before = Dig().BrickGrid();
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_FALSE(Queued(dig::kNoticePage)) << "the notice shows once a window";
  test::CloseStartWindows(harness);
  EXPECT_EQ(Dig().BrickGrid(), before);
  EXPECT_EQ(Stored()["gewlBricks"], save["gewlBricks"]);
}

TEST_F(DigTest, APickaxeDigsOneFreshCellWhateverItHolds) {
  Enter(Saved());
  const std::vector<int> empty = CellsOf(0);
  const std::vector<int> treat = CellsOf(1);
  ASSERT_FALSE(empty.empty());
  int found = 0;
  // The out value is the number of the treat that was hit, from 1, or -1 for a cell without one.
  ASSERT_TRUE(Dig().TryUsePickaxe(empty[0], found));
  EXPECT_EQ(found, -1);
  EXPECT_EQ(Pickaxes(), 9) << "an empty cell costs a pickaxe too";
  found = 7;
  EXPECT_FALSE(Dig().TryUsePickaxe(empty[0], found)) << "a dug cell is not dug again";
  EXPECT_EQ(Pickaxes(), 9);
  for (size_t i = 0; i < treat.size(); ++i) {
    ASSERT_TRUE(Dig().TryUsePickaxe(treat[i], found));
    EXPECT_EQ(found, 1);
    // unLockCount holds the treat's cells still to be dug and falls by one with each: for a treat
    // of three cells it reads 2, 1 and 0.
    EXPECT_EQ(Dig().GetBrickSaveData(1)->unLockCount, static_cast<int>(treat.size() - i - 1));
  }
  const dig::VectorInt cell = dig::Index2VectorInt(treat.back(), Dig().Width());
  EXPECT_EQ(Stored()["grid"][cell.x][cell.y].Int(), 1) << "a dug cell keeps what it held";

  Dig().SaveData()->pickaxeCount = 0;
  // This is the last empty cell, not the first, which is already dug, so the refusal comes from
  // the missing pickaxe. The 0 in the grid below shows that the cell stayed undug.
  EXPECT_FALSE(Dig().TryUsePickaxe(empty.back(), found)) << "no pickaxe, no dig";
  const dig::VectorInt last = dig::Index2VectorInt(empty.back(), Dig().Width());
  EXPECT_EQ(Dig().SaveData()->grid->at(last.x).at(last.y), 0);
}

TEST_F(DigTest, PickaxesComeFromDropsAndRewardsOnlyWhileTheDigRuns) {
  Enter(Saved(Json::Object({{"pickaxeCount", 1}})));
  // A rate of 100 makes the drop certain. The count then adds up to 5: 1 from the save, 1 from the
  // drop and 3 from the reward.
  Dig().InitConfig(startT, endT, 8, 100);
  EXPECT_EQ(Dig().RandomGetGewlPoint(), 1);
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kPickaxe}, {"count", 3}})}), "", 3);
  EXPECT_EQ(Pickaxes(), 5);
  Dig().InitConfig(startT, endT, 8, 0);
  EXPECT_EQ(Dig().RandomGetGewlPoint(), -1) << "a rate of 0 drops nothing";

  // Once the last level is cleared nothing drops and the widget stays away.
  Dig().InitConfig(startT, endT, 8, 100);
  // The rate is still 100 here, so the -1 that follows comes from the ended state and not from
  // chance.
  Dig().SetLevelEndState(true);
  EXPECT_EQ(Dig().RandomGetGewlPoint(), -1);
  EXPECT_EQ(Pickaxes(), 5);
  ASSERT_NE(dig::Widget(), nullptr);
  EXPECT_FALSE(dig::Widget()->Shown());
  EXPECT_FALSE(events::EventBar::SideButton(dig::kButton).Active());
  harness.Stop();

  // Level 7 is one below the dig's level. The save's ten pickaxes must stay ten, although a reward
  // of three is granted.
  Enter(Saved(), 7);
  EXPECT_EQ(Dig().RandomGetGewlPoint(), -1) << "below level 8 the dig does not load";
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kPickaxe}, {"count", 3}})}), "", 3);
  EXPECT_EQ(Pickaxes(), 10);
}

TEST_F(DigTest, PaidProductionsDropAPickaxeOntoTheShownWidgetAndFreeOnesNothing) {
  constexpr int kBag = 3;
  constexpr int kProductions = 3;
  // The stopwatch is a time: 0 means that it is not running, and an hour past kNow covers all the
  // productions of the test.
  for (const int64_t stopwatch : {int64_t{0}, kNow + test::kHour}) {
    SCOPED_TRACE(stopwatch ? "in the stopwatch's free time" : "paid");
    run.Calendar({{.id = 64001, .code = dig::kCalendarCode, .startT = startT, .endT = endT}});
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Energy", 100);
    harness.SetDocument("player", "/GewlSaveData", Saved(Json::Object({{"pickaxeCount", 0}})));
    Json slots = Json::Array();
    for (int cell = 0; cell < 63; ++cell) {
      // The bag at cell 24 is the only item, which leaves the other 62 cells free for what it
      // produces.
      slots.Push(cell == 24 ? Json::Object(
                                  {{"id", kBag}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}, {"pt", false}})
                            : Json::Object());
    }
    harness.SetDocument("board", "/Slot", slots);
    harness.SetDocument("board", "/Stopwatch", stopwatch);
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    test::CloseStartWindows(harness);
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    test::CloseStartWindows(harness);
    // Replaces the rate that the start has set, so it has to come after the start. Each paid
    // production then drops one pickaxe.
    Dig().InitConfig(startT, endT, 8, 100);
    dig::Widget()->Refresh(false);
    // This tap only selects the bag. The three in the loop produce, which is why three pickaxes
    // are expected after four taps.
    harness.Tap("cell:24");
    for (int i = 0; i < kProductions; ++i) {
      harness.Tap("cell:24");
      harness.Frames(40);
    }
    EXPECT_EQ(Pickaxes(), stopwatch ? 0 : kProductions);
    EXPECT_EQ(dig::Widget()->Shown(), stopwatch == 0);
    harness.Stop();
  }
}

TEST_F(DigTest, TheShopOffersTheBandsPacksAndABuyHidesItUntilTheNextDay) {
  Enter(Saved(Json::Object({{"rechargeLevel", 2}})));
  std::vector<int> ids;
  for (const GewlController::ShopItem& row : Dig().GetGewlShopRechargeItems()) ids.push_back(row.id);
  // The same row numbers index GoodConfigs and extraShopTime, so the second offer, offer[1], is
  // row 7 in both.
  EXPECT_EQ(ids, (std::vector<int>{6, 7, 8}));
  EXPECT_FALSE(Dig().CheckGiftShopBuy());
  const int before = Pickaxes();
  int inPack = 0;
  const std::vector<GewlController::ShopItem> offer = Dig().GetGewlShopRechargeItems();
  // The pack's pickaxes are summed from its own reward list, so the test holds when the table's
  // amounts change.
  for (const NetApis::Reward& reward : offer[1].rewardlist) {
    if (reward.id == RewardId::kPickaxe) inPack += reward.count;
  }
  // Runs the action registered for the product, which is what a delivered purchase does, without
  // going through the payment.
  GameConfig::FindGoods(Dig().GoodConfigs()[7].id)->action();
  harness.Wait(1);
  // One counter for each of the twelve shop rows; the purchase raises only that of row 7.
  std::vector<int> bought(12, 0);
  bought[7] = 1;
  EXPECT_EQ(Stored()["extraShopTime"], engine::ToJson(bought));
  EXPECT_EQ(Pickaxes(), before + inPack);
  EXPECT_GT(inPack, 0);
  EXPECT_TRUE(Dig().CheckGiftShopBuy());

  // Later the same day the purchase stands; after midnight it goes.
  Reload();
  EXPECT_TRUE(Dig().CheckGiftShopBuy());
  harness.Stop();
  const int64_t midnight = engine::LocalMidnight(kNow, 1);
  // The reset time is put at the coming midnight and the clock one minute past it, so this start
  // is the first of the new day. It must clear the purchases and move the reset time on to the
  // following midnight.
  harness.SetDocument("player", "/GewlSaveData/rechargeTime", midnight);
  harness.SetClock(midnight + 60);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  EXPECT_EQ(Stored()["extraShopTime"], Json::Array());
  EXPECT_EQ(Stored()["rechargeTime"].Long(), engine::LocalMidnight(midnight + 60, 1));
  EXPECT_FALSE(Dig().CheckGiftShopBuy());
}

TEST_F(DigTest, TheLastLevelPaysOnceAndEndsTheDigInTheSameSave) {
  // Levels count from 0, so 9 is the last of the ten. Sixty pickaxes are enough for its treats,
  // and only treat cells are dug.
  Enter(Saved(Json::Object({{"level", 9}, {"pickaxeCount", 60}})));
  for (int k = 1; k <= Treats(); ++k) {
    for (const int cell : CellsOf(k)) {
      int found = 0;
      ASSERT_TRUE(Dig().TryUsePickaxe(cell, found));
    }
  }
  ASSERT_TRUE(Dig().CheckLevelAchieve());
  const test::SaveMark before = run.Mark();
  Dig().AchieveLevel({});
  // One frame, with the reward window not yet closed, has to be enough for the state, the level
  // and the payment to be saved together.
  harness.Frames(1);
  // A kill while the reward window shows.
  EXPECT_EQ(Stored()["state"].Int(), 1);
  EXPECT_EQ(Stored()["level"].Int(), 10);
  Reload();
  // The second restart would show a payment that each start repeats: the gain would be more than
  // 60.
  Reload();
  EXPECT_EQ(run.Gained(before, RewardId::kGem), 60);
  EXPECT_FALSE(events::EventBar::SideButton(dig::kButton).Active());
  EXPECT_FALSE(Dig().HasLevel());
  harness.Open(dig::kPage);
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen(dig::kPage)) << "no level is left to show";
}

TEST_F(DigTest, TheClocksEndLeavesTheDigAsItStands) {
  // The end must be set before Enter. It falls thirty seconds after the start, so RunUntil carries
  // the open page across it.
  endT = kNow + 30;
  Enter(Saved());
  harness.Open(dig::kPage);
  harness.Wait(2);
  test::CloseStartWindows(harness);
  // Opened anew once the start windows are gone, so that the page is up when the time runs out.
  harness.Open(dig::kPage);
  harness.Wait(2);
  const test::SaveMark before = run.Mark();
  run.RunUntil(endT + 5);
  EXPECT_TRUE(UIManager::IsWindowOpen(dig::kPage));
  EXPECT_TRUE(events::EventBar::SideButton(dig::kButton).Active()) << "the entries stay";
  EXPECT_EQ(Stored()["state"].Int(), 0);
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 0);
  int found = 0;
  EXPECT_TRUE(Dig().TryUsePickaxe(CellsOf(0)[0], found)) << "what is held can still be dug";
  Dig().AddPickaxeCount(5);
  // Ten pickaxes less the one just used make 9; had the five been added, there would be 14.
  EXPECT_EQ(Pickaxes(), 9) << "but no pickaxe comes any more";
}

TEST_F(DigTest, ALevelThatCannotBeLaidOutLogsAndChangesNothing) {
  struct Case {
    const char* what;
    const char* table;
    std::function<void(Json&)> change;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"every two-treat layout asks for a kind that has no brick", "config/tables/gewlbordershape.json",
       [](Json& shapes) {
         // Only layouts of type 2 are changed, the type that the first level asks for. Kind 99 has
         // no brick, so whichever of these layouts is drawn must fail.
         for (int i = 0; i < shapes.Size(); ++i) {
           if (shapes[i]["type"].Int() == 2) shapes[i].Set("brickTypes", Json::Array({0, 99}));
         }
       },
       "不存在该种类型的砖块99"},
      {"two treats cannot both lie in a field of one cell", "config/tables/gewllevel.json",
       [](Json& levels) { levels[0].Set("width", 1); }, "do not fit its field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json table = engine::ReadJsonAsset(c.table);
    c.change(table);
    engine::OverrideAsset(c.table, table.Dump());
    // The steps are written out here because the logged error surfaces as a HarnessError out of
    // harness.Wait, which must run inside the try below.
    run.Calendar({{.id = 64001, .code = dig::kCalendarCode, .startT = startT, .endT = endT}});
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/GewlSaveData", Saved());
    ASSERT_TRUE(harness.Start());
    std::string logged;
    try {
      harness.Wait(2);
    } catch (const test::HarnessError& error) {
      logged = error.what();
    }
    // Cleared before the checks, so that the next case changes the table as it is shipped and not
    // the one changed here.
    engine::ClearAssetOverrides();
    EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
    // Grid and bricks must both be absent: a half-laid level in the save would be loaded again by
    // the next start.
    EXPECT_TRUE(Stored()["grid"].IsNull());
    EXPECT_TRUE(Stored()["gewlBricks"].IsNull());
    EXPECT_FALSE(Dig().HasLevel());
    harness.Stop();
  }
}

}  // namespace
}  // namespace dig_test
