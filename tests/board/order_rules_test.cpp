// The order bar's rules that need no card on the screen: the event tokens that board activities hand out, the card
// packs when the card season opens, and the decoration points of an order's price.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "board/orders/order.h"
#include "board/orders/order_controller.h"
#include "board/orders/taking_goods.h"
#include "save_fixture.h"

namespace orders_test {
namespace {

using OrderRules = SaveTest;

TEST_F(OrderRules, ActivityTokensFollowThePriceOfEachNormalOrder) {
  struct Case {
    int id;
    Json goods;  ///< Its catalogue prices add up to `price`.
    int price;
    int count;
  };
  const Case cases[] = {
      {3608, Json::Array({105, 101}), 46, 8},     // bottles: a sixth, rounded up
      {3620, Json::Array({105, 101}), 46, 10},    // surfing: a fifth
      {3500, Json::Array({104}), 24, 2},          // lollipops: at least 2
      {3500, Json::Array({111, 110}), 1740, 10},  // and at most 10
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.price);
    ClearOrders();
    Place(0, each.goods);
    OrderController::RefreshReward(true, each.id);
    EXPECT_EQ(StoredBoard()["Order"][0]["reward"],
              Json::Parse(fmt::format(R"([{{"id": {}, "count": {}}}])", each.id, each.count)));
  }
}

TEST_F(OrderRules, ATokenGoesOnlyOnNormalOrdersWithoutARewardAndLeavesByItsId) {
  Place(0, Json::Array({101}));
  Place(1, Json::Array({102}));
  Board()["Order"][1]["reward"].Push(Json::Object({{"id", 3620}, {"count", 1}}));
  Place(6, Json::Array({103}));
  OrderController::RefreshReward(true, 3608);
  EXPECT_EQ(Board()["Order"][0]["reward"][0]["id"].Int(), 3608);
  EXPECT_EQ(Board()["Order"][1]["reward"].Size(), 1) << "an order that has a reward keeps it";
  EXPECT_TRUE(Board()["Order"][6]["reward"].Empty()) << "the community order is no normal order";
  OrderController::RefreshReward(false, 3608);
  EXPECT_TRUE(StoredBoard()["Order"][0]["reward"].Empty());
  EXPECT_EQ(StoredBoard()["Order"][1]["reward"][0]["id"].Int(), 3620);
}

TEST_F(OrderRules, TheCardSeasonsFirstPackGoesToTheFirstOpenOrder) {
  ClearOrders();
  for (const int slot : {2, 3, 6}) Place(slot, Json::Array({101}));
  OrderController::TryCreateCardOrder();
  const Json orders = StoredBoard()["Order"];
  EXPECT_EQ(orders[2]["cardBag"].Int(), 0);
  EXPECT_EQ(orders[3]["cardBag"].Int(), -1);
  EXPECT_EQ(orders[6]["cardBag"].Int(), -1);
}

TEST(OrderPoints, DecorationPointsRiseWithThePriceInBands) {
  const std::pair<int, int> cases[] = {{19, 3},   {20, 5},   {39, 7},   {40, 10},  {79, 12},  {80, 17},
                                       {159, 22}, {199, 25}, {200, 29}, {279, 35}, {280, 39}, {5000, 39}};
  for (const auto& [price, points] : cases) EXPECT_EQ(Order::CalculateEventPoint(price), points) << price;
}

}  // namespace
}  // namespace orders_test

namespace orders_test {
namespace {

TEST_F(OrderRules, ASelectChestOffersWhatTheOrdersWantThenItsFirstProducts) {
  ClearOrders();
  Place(0, Json::Array({1002}));
  Place(3, Json::Array({703, 1001}));
  ChessBoard::CheckOrderChess(6300);
  // Wanted chains 10, then 7: from the last wanted on, one product of each, then the chest's first.
  EXPECT_EQ(StoredBoard()["SelectChest"]["6300"], Json::Array({705, 1004, 105}));
  Place(0, Json::Array({101}));
  ChessBoard::CheckOrderChess(6300);
  EXPECT_EQ(Board()["SelectChest"]["6300"], Json::Array({705, 1004, 105})) << "drawn offers stay";
}

}  // namespace
}  // namespace orders_test
