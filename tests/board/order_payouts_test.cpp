// What a served order brings beside its coins: the decoration or monthly event's points by the order's price, the
// piggy bank's share, the community gift; and the houseboat race's card, which pays by its own rules.
#include <gtest/gtest.h>

#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "board/orders/taking_goods.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

constexpr int64_t kHour = 3600;

// Serves one order of a known price and compares the player's event, bank or community record
// afterwards. The price comes from the goods alone, since the seeded order carries no reward and
// no card pack.
class OrderPayouts : public OrdersTest {
 protected:
  /// A started board whose slot 0 asks for `goods`, each of them waiting free on the board.
  void ServeReady(const Json& goods, const std::function<void(test::Harness&)>& more) {
    EnterBoard([&](test::Harness& game) {
      game.SetDocument("player", "/Level", 8);
      // Far past the end of the starter sequence, so no starter order joins the one under test.
      game.SetDocument("player", "/StarterOrder", 99);
      ClearBoard();
      game.SetDocument("board", "/Order/0",
                       Json::Object({{"customer", "Dario"},
                                     {"goods", goods.Clone()},
                                     {"reward", Json::Array()},
                                     {"poolIndex", 0},
                                     {"cardBag", -1}}));
      // One piece goes into each cell from 30 on, so the order is complete as soon as the board
      // opens.
      int cell = 30;
      for (const int id : goods.Ints()) PutPiece(cell++, id);
      // Runs last, so a test can override the values above, such as the level.
      if (more) more(game);
    });
  }
  void Serve() {
    Order* card = OrderController::CardOf(0);
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // Serve still run.
    ASSERT_TRUE(card && card->completed);
    card->serveButton.Click();
    harness.Wait(4);
  }
};

/// A Saturday, at a local hour.
int64_t Saturday(int hour) { return engine::FromLocalTime({2027, 1, 2, hour, 30, 0}); }

TEST_F(OrderPayouts, EventPointsFollowThePriceAndTheirDoubleWindows) {
  struct Case {
    const char* what;
    Json goods;
    bool decoration;    ///< A decoration event's node is there.
    int64_t decorEnd;   ///< Its end, from the clock.
    bool decorDoubled;  ///< Its double-points window is open.
    int64_t clock;
    int decorPoints;
    int monthPoints;
  };
  const int64_t weekday = engine::FromLocalTime({2027, 1, 4, 12, 0, 0});
  // 103, 200, 400 and 101 are worth 14, 5, 2 and 4 coins. So 19 coins give 3 points and 20 give 5,
  // and an open double window makes them 6 and 10. On Saturday the monthly event doubles at 18:30
  // but no longer at 20:30.
  const std::vector<Case> cases = {
      {"19 coins, decoration running", Json::Parse("[103, 200]"), true, kHour, false, weekday, 3, 0},
      {"20 coins, decoration doubled", Json::Parse("[103, 400, 101]"), true, kHour, true, weekday, 10, 0},
      {"a decoration node whose window is over", Json::Parse("[103, 200]"), true, -kHour, false, weekday, 0, 0},
      {"monthly event, Saturday 18:30", Json::Parse("[103, 200]"), false, 0, false, Saturday(18), 0, 6},
      {"monthly event, Saturday 20:30", Json::Parse("[103, 400, 101]"), false, 0, false, Saturday(20), 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServeReady(c.goods, [&](test::Harness& game) {
      // All windows below are set relative to this clock, so the game has to run on the same time.
      game.SetClock(c.clock);
      // The monthly event is open in each case. Where a decoration node exists it still gets no
      // points, even when the decoration event ended an hour ago.
      game.SetDocument("player", "/Event",
                       Json::Object({{"startT", c.clock - kHour},
                                     {"endT", c.clock + 24 * kHour},
                                     {"step", 1},
                                     {"point", 0},
                                     {"extend", -1}}));
      if (c.decoration) {
        // The doubled window opened an hour ago and has two hours left. The other one opens only
        // in two hours, so it must not count yet.
        const int64_t mul = c.decorDoubled ? c.clock - kHour : c.clock + 2 * kHour;
        game.SetDocument("player", "/MainDecorActivity",
                         Json::Object({{"startT", c.clock - 2 * kHour},
                                       {"endT", c.clock + c.decorEnd},
                                       {"mulStartT", mul},
                                       {"mulEndT", mul + 3 * kHour},
                                       {"point", 0}}));
      }
    });
    Serve();
    if (c.decoration) {
      EXPECT_EQ(GameData::PlayerData()["MainDecorActivity"]["point"].Int(), c.decorPoints);
    }
    EXPECT_EQ(GameData::PlayerData()["Event"]["point"].Int(), c.monthPoints);
    harness.Stop();
  }
}

TEST_F(OrderPayouts, ThePiggyBankTakesAShareOfThePriceFromOneToAHundred) {
  // With "piggySwitch" 10: 45 coins give 4, 5 give the least of 1, 2110 give the most of 100.
  for (const auto& [goods, share] :
       std::vector<std::pair<const char*, int>>{{"[105, 700]", 4}, {"[200]", 1}, {"[111, 110, 109]", 100}}) {
    SCOPED_TRACE(goods);
    ServeReady(Json::Parse(goods), [](test::Harness& game) {
      game.Server(Json::Object({{"switches", Json::Object({{"piggySwitch", 10}})}}));
    });
    // The bank may already hold coins, so only the difference across the serve is compared.
    const int before = GameData::PlayerData()["PiggyBank"]["coin"].Int();
    Serve();
    EXPECT_EQ(GameData::PlayerData()["PiggyBank"]["coin"].Int() - before, share);
    harness.Stop();
  }
}

TEST_F(OrderPayouts, FromTheCommunityLevelAServeLeavesAGiftWithTheBestFriendOnlyWhenNoneWaits) {
  // An id of -1 means that no gift waits, and 20 stands for one that does.
  for (const int waiting : {-1, 20}) {
    SCOPED_TRACE(waiting);
    ServeReady(Json::Parse("[103]"), [waiting](test::Harness& game) {
      // Replaces the level 8 set by ServeReady, which lies below the community level.
      game.SetDocument("player", "/Level", 20);
      game.SetDocument("player", "/Community",
                       Json::Parse(R"({"reward": {"id": )" + std::to_string(waiting) +
                                   R"(, "npc": 0}, "progress": [{"level": 1}, {"level": 3}, {"level": 3}]})"));
    });
    Serve();
    const Json gift = harness.Get("player", "/Community/reward");
    if (waiting == -1) {
      // The gift may be any one of kEnergyGift, so the test checks membership and not a fixed id.
      EXPECT_TRUE(std::count(Order::kEnergyGift.begin(), Order::kEnergyGift.end(), gift["id"].Int()));
      EXPECT_EQ(gift["npc"].Int(), 1) << "the first of the two best friends";
    } else {
      EXPECT_EQ(gift["id"].Int(), waiting) << "a waiting gift stays as it is";
      EXPECT_EQ(gift["npc"].Int(), 0);
    }
    harness.Stop();
  }
}

}  // namespace
}  // namespace orders_test
