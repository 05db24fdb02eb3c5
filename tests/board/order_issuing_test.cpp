// Which order goes into which slot: the starter sequences and their caps, random orders from the pools with the
// reserve, the push queue and pairs, the refill, and the orders of the other slots. The bar is not built, so each
// issue writes the save only.
#include <gtest/gtest.h>

#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "save_fixture.h"

namespace orders_test {
namespace {

/// Six pools of distinct lists; pool p holds [p * 100 + 1] and friends, so a list tells its pool.
Json SixPools(int listsPerPool = 8) {
  Json pools = Json::Array();
  for (int pool = 0; pool < 6; ++pool) {
    Json lists = Json::Array();
    // The first good tells the pool and the second tells its lists apart: list 2 of pool 5 is
    // [105, 402].
    for (int i = 0; i < listsPerPool; ++i) lists.Push(Json::Array({100 + pool, 400 + i}));
    pools.Push(lists);
  }
  return pools;
}

// [105, 402] gives 5, the pool it was drawn from.
int PoolOf(const Json& goods) { return goods[0].Int() - 100; }

// Works on the save and the config table without a board. Each test starts with no open orders, at
// the level where random orders begin, and with six pools whose lists can be traced back to them.
class Issuing : public SaveTest {
 protected:
  void SetUp() override {
    // Runs first, so that the changes below go on top of the save it prepares.
    SaveTest::SetUp();
    ClearOrders();
    Player().Set("Level", OrderController::kRandomOrderLevel);
    GameConfig::Table().orderTable = SixPools();
  }
};

TEST_F(Issuing, StarterOrdersFollowTheSequenceUpToTheLevelsCap) {
  GameConfig::Table().orderTable = Json::Parse("[[101], [102], [103], [104], [105], [106]]");
  struct Case {
    int level;
    int cap;
  };
  // The cap rises with the level but not at every step: levels 3 and 4 both allow three orders,
  // and levels 5 and 10 both allow four.
  for (const Case& each : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 4}, Case{10, 4}}) {
    SCOPED_TRACE(each.level);
    ClearOrders();
    Player().Set("Level", each.level);
    // The case before left the counter at its cap, and the sequence would go on from there.
    Player().Set("StarterOrder", 0);
    // Six calls are more than the highest cap of four. The surplus calls must neither open an
    // order nor move the counter, or starter orders would be skipped.
    for (int i = 0; i < 6; ++i) OrderController::IssueStarterOrder();
    EXPECT_EQ(OrderController::GetOrderCount(), each.cap);
    EXPECT_EQ(Player()["StarterOrder"].Int(), each.cap);
    EXPECT_EQ(Goods(0), Json::Parse("[101]"));
  }
}

TEST_F(Issuing, ARandomOrderSpendsTheReserveButNotBelowNothing) {
  // An empty reserve must not leave the bar without orders, so the first order is free and the
  // count stays at 0 instead of falling to -1.
  Board().Set("OrderReserves", 0);
  EXPECT_TRUE(OrderController::IssueRandomOrder()) << "with no normal order open the reserve may be empty";
  EXPECT_EQ(Board()["OrderReserves"].Int(), 0);
  EXPECT_FALSE(OrderController::IssueRandomOrder()) << "one open order and an empty reserve";
  Board().Set("OrderReserves", 10);
  // These four join the first one to fill the five normal slots, and each costs one: 10 becomes 6.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_EQ(Board()["OrderReserves"].Int(), 6);
  // Cloned so that the comparison covers the whole board record: a refused call must change
  // nothing at all.
  const Json before = Board().Clone();
  EXPECT_FALSE(OrderController::IssueRandomOrder()) << "five normal orders open";
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(Board()["OrderRecoveryT"].Long(), TimerManager::NowT()) << "the first random order starts the refill";
}

TEST_F(Issuing, TheNextOrderGoesIntoTheSlotServedFirstOrElseTheLowestFreeOne) {
  for (const int slot : {0, 2, 3, 4}) Place(slot, Json::Array({900 + slot}), slot);
  // Slot 1 is the only free one and stands first in the list. Using it removes just that entry and
  // leaves the 0.
  Board().Set("OrderFinishSort", Json::Array({1, 0}));
  ASSERT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_FALSE(Goods(1).Empty());
  EXPECT_EQ(Board()["OrderFinishSort"], Json::Array({0}));

  // A stale entry points at an open slot: the search moves on past it, and the free slot below still gets the order.
  Board()["Order"][1]["goods"].Clear();
  // Slot 3 still has an open order, so its entry is dropped without issuing anything there. The
  // new order goes to slot 1 and costs one reserve, not two.
  Board().Set("OrderFinishSort", Json::Array({3}));
  const int reserves = Board()["OrderReserves"].Int();
  ASSERT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_FALSE(Goods(1).Empty());
  EXPECT_EQ(Board()["OrderReserves"].Int(), reserves - 1);
  EXPECT_TRUE(Board()["OrderFinishSort"].Empty());
}

TEST_F(Issuing, SlotsTakeTurnsOverThePoolsAndSlotFourKeepsItsOwn) {
  for (int slot = 0; slot < 5; ++slot) Place(slot, Json::Array({900 + slot}), slot);
  // Only the goods are cleared, so slot 2 still names pool 2. With pools 0 to 4 all named by the
  // five slots, pool 5 is the one left to draw from.
  Board()["Order"][2]["goods"].Clear();
  ASSERT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_EQ(PoolOf(Goods(2)), 5);
  EXPECT_EQ(Board()["Order"][2]["poolIndex"].Int(), 5);

  // Pool 2 is the unnamed one by now, yet slot 4 draws from pool 4 again.
  Board()["Order"][4]["goods"].Clear();
  ASSERT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_EQ(PoolOf(Goods(4)), 4);
  EXPECT_EQ(Board()["Order"][4]["poolIndex"].Int(), 4);
}

TEST_F(Issuing, APoolWhoseListsAllRepeatOpenOrdersStillGivesAnOrder) {
  GameConfig::Table().orderTable = SixPools(1);
  // Slots 1-4 name pools 1-4 and slot 0 pool 5, so slot 0 draws from pool 0, whose only list is open in slot 6.
  for (int slot = 1; slot < 5; ++slot) Place(slot, Json::Array({900 + slot}), slot);
  Board()["Order"][0].Set("poolIndex", 5);
  // Repeats are normally avoided across slots, but here the pool has nothing else to offer. Giving
  // the repeat is better than leaving the slot empty.
  Place(6, Json::Array({100, 400}));
  ASSERT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_EQ(Goods(0), Json::Array({100, 400}));
}

TEST_F(Issuing, PushOrdersComeFirstEvenWhenTheyRepeatAnOpenOrder) {
  // Slot 3 already asks for 106, so the pushed order is a repeat, which a pushed order may be.
  Place(3, Json::Array({106}), 3);
  OrderController::CheckPushOrder(106);
  OrderController::CheckPushOrder(101);  // no push order for this piece
  EXPECT_EQ(Board()["PushOrder"], Json::Parse("[[106]]"));
  ASSERT_TRUE(OrderController::IssueRandomOrder());
  EXPECT_EQ(Goods(0), Json::Array({106}));
  EXPECT_TRUE(Board()["PushOrder"].Empty());
  // The stored queue must be empty as well, or the same order would be pushed again after a
  // restart.
  EXPECT_EQ(StoredBoard()["PushOrder"], Json::Array());
}

TEST_F(Issuing, TheRefillAddsTheReservesDueAndIssuesUpToTheBarsSize) {
  struct Case {
    int reserves;
    int periods;  ///< Whole refill periods since the stamp.
    int issued;
  };
  // With nothing in reserve only the free first order comes. One in reserve plus two whole periods
  // makes three orders, and 30 would allow more than the five normal slots can hold.
  for (const Case& each : {Case{0, 0, 1}, Case{1, 2, 3}, Case{30, 0, 5}}) {
    SCOPED_TRACE(each.reserves);
    ClearOrders();
    Board().Set("OrderReserves", each.reserves);
    // The extra 10 seconds are a started period, which must not count as a whole one.
    Board().Set("OrderRecoveryT", TimerManager::NowT() - each.periods * GameConfig::Get().order_cd - 10);
    OrderController::SpendTimeIssueOrder();
    EXPECT_EQ(OrderController::GetOrderCount(), each.issued);
  }
}

TEST_F(Issuing, BelowTheRandomOrdersLevelTheRefillGrowsTheReserveAndIssuesNothing) {
  // An older save starts the refill below level 11; the level's table is then a starter sequence, not pools.
  GameConfig::Table().orderTable = Json::Parse("[[101], [102]]");
  Player().Set("Level", 5);
  Board().Set("OrderReserves", 3);
  Board().Set("OrderRecoveryT", TimerManager::NowT() - 2 * GameConfig::Get().order_cd - 5);
  OrderController::SpendTimeIssueOrder();
  EXPECT_EQ(OrderController::GetOrderCount(), 0);
  // 3 in reserve plus two whole periods gives 5, and none of it is spent because no order is
  // issued.
  EXPECT_EQ(Board()["OrderReserves"].Int(), 5);
}

TEST_F(Issuing, AnOrderIsARepeatOnlyWithTheSameGoodsInTheSameOrder) {
  Place(6, Json::Array({101, 102}));
  EXPECT_TRUE(OrderController::CheckRepeatOrder(Json::Array({101, 102})));
  EXPECT_FALSE(OrderController::CheckRepeatOrder(Json::Array({102, 101})));
  EXPECT_FALSE(OrderController::CheckRepeatOrder(Json::Array({101})));
}

TEST_F(Issuing, IdleCustomersAreThoseOfNoOpenNormalOrder) {
  const std::vector<std::string>& pool = OrderController::CustomerPool();
  // Five names are taken below, so at least one more is needed for an idle customer to exist.
  ASSERT_GE(pool.size(), 6u);
  for (int slot = 0; slot < 5; ++slot) {
    Place(slot, Json::Array({101}));
    Board()["Order"][slot].Set("customer", pool[slot]);
  }
  // The draw is random, so it is repeated: a single draw could miss a busy name by luck.
  for (int i = 0; i < 20; ++i) {
    const std::optional<std::string> name = OrderController::FindIdleCustomer();
    ASSERT_TRUE(name);
    // find returns the end of its range, pool.begin() + 5, when the name is not among the five
    // busy ones.
    EXPECT_EQ(std::find(pool.begin(), pool.begin() + 5, *name), pool.begin() + 5) << *name;
  }
}

TEST_F(Issuing, TheOtherSlotsTakeTheirOwnTables) {
  // The step picks the row of the story table, so step 1 must give the goods and the character of
  // row 1.
  Board()["Special"].Set("step", 1);
  OrderController::IssueSpecialOrder();
  EXPECT_EQ(Goods(OrderController::kSpecialSlot), GameConfig::Table().specialTable[1]["order"]);
  EXPECT_EQ(Board()["Order"][OrderController::kSpecialSlot]["customer"].String(),
            GameConfig::Table().specialTable[1]["character"].String());

  OrderController::IssueCommunityOrder();
  const Json community = Board()["Order"][OrderController::kCommunitySlot];
  EXPECT_EQ(community["customer"].String(), "Marnie");
  EXPECT_EQ(community["reward"].Size(), 1);
  // Cloned, so a second issue that changed the goods in place would still be noticed.
  const Json first = community["goods"].Clone();
  OrderController::IssueCommunityOrder();
  EXPECT_EQ(Goods(OrderController::kCommunitySlot), first) << "an open community order stays";

  Player().Set("Level", 12);
  OrderController::IssueCardOrder();
  const Json card = Board()["Order"][OrderController::kCardSlot];
  EXPECT_EQ(card["customer"].String(), "Elsie");
  bool fromOrder2 = false;
  // The test does not fix which entry is drawn, so it accepts any entry of the second list.
  for (const Json& entry : GameConfig::Table().cardOrderTable["Order2"].Items()) {
    fromOrder2 = fromOrder2 || entry["goods"] == card["goods"];
  }
  EXPECT_TRUE(fromOrder2) << "below level 20 the card order comes from the second list";
}

TEST_F(Issuing, ServingFreesTheSlotAndKeepsItsPoolAndPack) {
  Place(2, Json::Array({101}), 4);
  Board()["Order"][2].Set("cardBag", 1);
  Board()["Order"][2]["reward"].Push(Json::Object({{"id", 3608}, {"count", 2}}));
  // Only customer, goods and reward are emptied. The pool index has to stay, because the next draw
  // uses it to pass over the pool this slot had last.
  GameData::RemoveOrder(2);
  const Json record = StoredBoard()["Order"][2];
  EXPECT_EQ(record["customer"].String(), "");
  EXPECT_TRUE(record["goods"].Empty());
  EXPECT_TRUE(record["reward"].Empty());
  EXPECT_EQ(record["poolIndex"].Int(), 4);
  EXPECT_EQ(record["cardBag"].Int(), 1);
}

TEST_F(Issuing, TheStoryStepMovesOnAndGoesIdle) {
  // Finishing step 1 leads to step 2 at stage -1, so the next story order is not open yet.
  Board().Set("Special", Json::Object({{"step", 1}, {"stage", 1}}));
  GameData::UpdateSpecialOrder();
  EXPECT_EQ(StoredBoard()["Special"], Json::Object({{"step", 2}, {"stage", -1}}));
}

}  // namespace
}  // namespace orders_test
