// The order bar on a running board: a complete order's card, serving it by a real tap with its payouts and the next
// customer, the bar after a restart, and the cases where a card must neither pay twice nor hang on the bar.
#include "board/orders/order_bar.h"

#include <gtest/gtest.h>

#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/save/game_data.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

// Each test seeds the save inside the EnterBoard callback, acts on the running board by drags,
// taps or direct clicks, waits for the animations, and then checks the live cards against the
// stored documents. A serve can put another card into the slot, so a test that still needs the old
// one keeps its own pointer.
class OrderBar : public OrdersTest {
 protected:
  /// A board where two free pieces 101 wait in cells 24 and 25, and the first order asks for 102.
  void EnterWithAMerge(const std::function<void(test::Harness&)>& more = {}) {
    // `more` runs after the two pieces are placed, so a test can add to them or overwrite them. An
    // empty one is skipped, because calling an empty std::function throws.
    EnterBoard([this, more](test::Harness& game) {
      PutPiece(24, 101);
      PutPiece(25, 101);
      if (more) more(game);
    });
  }
  // Null when the slot has no card, so assert on it first wherever the card may be missing.
  static Order* Card(int slot) { return OrderController::CardOf(slot); }
  static int Coins() { return GameData::PlayerData()["Coin"].Int(); }
};

TEST_F(OrderBar, AServedOrderPaysAndTheNextCustomerStaysAfterARestart) {
  EnterWithAMerge();
  ASSERT_TRUE(Card(0));
  EXPECT_FALSE(Card(0)->completed);
  // One 102 pays 8 coins, the same amount that the serve below must add.
  EXPECT_TRUE(Shows("+8"));

  // Dropping one 101 on the other leaves a 102 in cell 25, which completes the order while the
  // board keeps running.
  harness.Drag("cell:24", "cell:25");
  harness.Wait(1);
  ASSERT_TRUE(Card(0)->completed);
  harness.Tap("serveButton");
  harness.Wait(4);

  EXPECT_EQ(Coins(), 8);
  // Read before the restart, so the customer that comes back can be compared with the one saved
  // here.
  const Json stored = harness.Get("board", "/Order/0");
  EXPECT_EQ(stored["goods"], Json::Array({103})) << "the level's next starter order";
  EXPECT_TRUE(harness.Get("board", "/Slot/25").Empty()) << "the good left the board";
  ASSERT_TRUE(Card(0));
  EXPECT_FALSE(Card(0)->completed);

  // After a restart the board has to be entered again by its button. Slot 0 must return with the
  // saved customer and the 14 coins of a 103, and the unchanged 8 coins show that starting again
  // pays nothing.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  harness.Tap("enterCookBtn");
  harness.Wait(3);
  ASSERT_TRUE(Card(0));
  EXPECT_EQ(Card(0)->customer, stored["customer"].String());
  EXPECT_TRUE(Shows("+14"));
  EXPECT_EQ(Coins(), 8);
}

TEST_F(OrderBar, AServedCardIgnoresChecksAndTapsUntilItLeaves) {
  EnterWithAMerge();
  harness.Drag("cell:24", "cell:25");
  harness.Wait(1);
  // Kept because Card(0) stands for the next customer once the slot is refilled. The button is
  // copied too, so it can still be pressed after the serve has begun.
  Order* served = Card(0);
  ASSERT_TRUE(served && served->completed);
  const engine::Button serve = served->serveButton;
  harness.Tap("serveButton");
  // A re-check while the goods fly in, and a second press on the same button.
  ChessBoard::RefreshTaskList();
  // The re-check must not switch the served card's button back on while the goods are still
  // flying.
  EXPECT_FALSE(serve.Active());
  serve.Click();
  harness.Wait(4);
  // One 102 is worth 8, so a second payout would show as 16.
  EXPECT_EQ(Coins(), 8) << "paid once";
  EXPECT_NE(Card(0), nullptr);
  EXPECT_EQ(harness.Get("board", "/Order/0/goods"), Json::Array({103}));
}

TEST_F(OrderBar, AnOrderWhoseLastGoodIsGoneStillFinishes) {
  EnterWithAMerge();
  harness.Drag("cell:24", "cell:25");
  harness.Wait(1);
  ASSERT_TRUE(Card(0)->completed);
  // The good goes before the card has heard of it.
  ChessBoard::RemoveChess(*ChessBoard::SlotAt(25));
  // `completed` still stands from before the piece was removed, so the tap starts a serve that
  // finds no 102 to take. The payout and the refill must go through all the same, or the card
  // would stay on the bar.
  harness.Tap("serveButton");
  harness.Wait(4);
  EXPECT_EQ(Coins(), 8);
  EXPECT_EQ(harness.Get("board", "/Order/0/goods"), Json::Array({103})) << "the slot was refilled";
}

TEST_F(OrderBar, TheFirstFreeCellGivesUpAGoodAndItsOfferIsDrawnAnew) {
  EnterBoard([this](test::Harness& game) {
    game.SetDocument("board", "/Order/0/goods", Json::Array({101, 101}));
    // This stored offer includes 101, the good the order asks for. The serve has to delete it,
    // since an offer once drawn stays as it is and would not follow the orders that come next.
    game.SetDocument("board", "/SelectChest/6200", Json::Array({101, 403, 502}));
    ClearBoard();
    PutPiece(40, 101);
    // Cell 40 comes first but lies under sand. The order needs two of the four 101 pieces, so
    // cells 41 and 42 must give theirs and cell 43 keeps its own.
    game.SetDocument("board", "/Slot/40/mask", 1);
    for (const int cell : {41, 42, 43}) PutPiece(cell, 101);
  });
  ASSERT_TRUE(Card(0)->completed);
  harness.Tap("serveButton");
  harness.Wait(4);
  EXPECT_EQ(harness.Get("board", "/Slot/40/id").Int(), 101) << "a piece in sand is never taken";
  EXPECT_TRUE(harness.Get("board", "/Slot/41").Empty());
  EXPECT_TRUE(harness.Get("board", "/Slot/42").Empty());
  EXPECT_EQ(harness.Get("board", "/Slot/43/id").Int(), 101);
  EXPECT_TRUE(harness.Get("board", "/SelectChest/6200").Empty());
}

TEST_F(OrderBar, CompleteCardsComeFirstAndKeepTheirOrder) {
  EnterBoard([this](test::Harness& game) {
    // Level 5 has room for four starter orders, one for each of the slots 0 to 3 filled below.
    game.SetDocument("player", "/Level", 5);
    game.SetDocument("player", "/StarterOrder", 8);
    const Json order = Json::Object({{"customer", "Dario"},
                                     {"goods", Json::Array({104})},
                                     {"reward", Json::Array()},
                                     {"poolIndex", 0},
                                     {"cardBag", -1}});
    // Clone gives every slot a record of its own, so setting the goods and the customer leaves the
    // template unchanged.
    const auto with = [&order](const Json& goods, const char* name) {
      const Json copy = order.Clone();
      copy.Set("goods", goods);
      copy.Set("customer", name);
      return copy;
    };
    // With one 101, one 102 and one 103 on the board, slots 2 and 3 are complete, slot 1 has one
    // good of two, and slot 0 has none.
    game.SetDocument("board", "/Order/0", with(Json::Array({104}), "Dario"));
    game.SetDocument("board", "/Order/1", with(Json::Array({101, 101}), "Hai"));
    game.SetDocument("board", "/Order/2", with(Json::Array({102}), "Lin"));
    game.SetDocument("board", "/Order/3", with(Json::Array({103}), "Anna"));
    ClearBoard();
    PutPiece(30, 101);
    PutPiece(31, 102);
    PutPiece(32, 103);
  });
  // A smaller sibling index means a place nearer the front of the bar.
  const auto place = [](int slot) { return OrderController::CardOf(slot)->Root().SiblingIndex(); };
  EXPECT_TRUE(Card(2)->completed);
  EXPECT_TRUE(Card(3)->completed);
  EXPECT_FALSE(Card(1)->completed) << "one 101 of two";
  // Taking the larger index of the two complete cards proves that both stand before slot 1,
  // whichever of them leads.
  EXPECT_LT(std::max(place(2), place(3)), place(1));
  EXPECT_LT(place(1), place(0)) << "one good of two ranks before none";
  EXPECT_EQ(OrderController::ChildCount(), OrderBarSlots::kFixedPlaces) << "the cards come after the fixed places";
  // Cards that stay complete keep their order through later sorts.
  const bool twoFirst = place(2) < place(3);
  ChessBoard::RefreshTaskList();
  ChessBoard::RefreshTaskList();
  EXPECT_EQ(place(2) < place(3), twoFirst);
  // The search follows the order on the bar, not the slot numbers, so it finds the leading
  // complete card.
  EXPECT_EQ(OrderController::FindCompleteOrder(), twoFirst ? Card(2) : Card(3));
  // 102 belongs to a complete order. 101 is wanted only by slot 1, which is still short of one, so
  // it counts for the list of open orders but not for the completed ones. Its cell is marked as
  // wanted even so.
  EXPECT_TRUE(OrderController::CheckChessExistCompletedOrder(102));
  EXPECT_FALSE(OrderController::CheckChessExistCompletedOrder(101));
  EXPECT_TRUE(OrderController::CheckChessExistOrderList(101));
  EXPECT_TRUE(ChessBoard::SlotAt(30)->isInOrder());
}

TEST_F(OrderBar, AnOrderIssuedAheadOfItsSlotWhileTheBarIsBuiltHasOneCard) {
  // Slots 0 and 1 stand open and slot 1 was served first: building the bar, slot 0's refill goes to slot 1 before
  // the bar reaches it. A second card there would serve the same order twice.
  EnterBoard([](test::Harness& game) {
    // At level 12 free slots are refilled with random orders from the pools.
    game.SetDocument("player", "/Level", 12);
    const Json open = Json::Object({{"customer", ""}, {"goods", Json::Array()}, {"reward", Json::Array()}});
    game.SetDocument("board", "/Order/0", open);
    game.SetDocument("board", "/Order/1", open);
    for (const int slot : {2, 3, 4}) {
      game.SetDocument("board", "/Order/" + std::to_string(slot),
                       Json::Object({{"customer", "Hai"},
                                     {"goods", Json::Array({101 + slot})},
                                     {"reward", Json::Array()},
                                     {"poolIndex", slot},
                                     {"cardBag", -1}}));
    }
    // Names slot 1 as the one served first, which sends the first new order there although slot 0
    // is free as well.
    game.SetDocument("board", "/OrderFinishSort", Json::Array({1}));
    game.SetDocument("board", "/OrderReserves", 5);
  });
  ASSERT_TRUE(GameData::OrderActive(1));
  int open = 0;
  // Counts the open orders in the save. The number of cards must match it, which catches a missing
  // card as well as a doubled one.
  for (int slot = 0; slot < OrderController::kSlotCount; ++slot) open += GameData::OrderActive(slot) ? 1 : 0;
  int cards = 0;
  for (const Order* card : orders::ActiveCards()) {
    // A served card on its way out no longer stands for its slot's order.
    if (card->served) continue;
    ++cards;
    // Of two cards with the same index CardOf can return only one, so the other would fail here.
    EXPECT_EQ(Card(card->index), card) << "a second card stands for slot " << card->index;
  }
  EXPECT_EQ(cards, open);
}

TEST_F(OrderBar, TheStarterSequenceUsedUpWithNoCardLeftShowsTheTip) {
  EnterBoard([](test::Harness& game) {
    // Places the starter counter past the end of the level's sequence, so the emptied slot 0 gets
    // no new order.
    game.SetDocument("player", "/StarterOrder", 5);
    game.SetDocument("board", "/Order/0/goods", Json::Array());
  });
  EXPECT_EQ(OrderController::GetOrderCount(), 0);
  // The tip says that the guests have all left satisfied and that new ones come after the next
  // level.
  EXPECT_TRUE(Shows("客人们都满意而归啦\n升级后会有新的客人上门"));
}

TEST_F(OrderBar, CommunityAndCardOrdersPayASixthOfTheirGoods) {
  struct Case {
    Json goods;
    const char* pays;
  };
  // 10 coins of goods pay 4; 90 pay 14.
  const Case cases[] = {{Json::Array({102, 100}), "+4"}, {Json::Array({106, 103, 100}), "+14"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.pays);
    EnterBoard([&each](test::Harness& game) {
      game.SetDocument("board", "/Order/6",
                       Json::Object({{"customer", "Marnie"},
                                     {"goods", each.goods},
                                     {"reward", Json::Parse(R"([{"id": 5201, "count": 1}])")},
                                     {"cardBag", -1}}));
    });
    EXPECT_TRUE(Shows(each.pays));
    // Each case needs a fresh start, because the order is seeded before the board is entered.
    harness.Stop();
  }
}

TEST_F(OrderBar, AVideoBringsTheCommunityAnotherWishTenTimesADay) {
  EnterBoard([](test::Harness& game) {
    game.SetDocument("player", "/AdCard/free", 5);
    // Two refreshes are left before the daily limit of ten: the ninth must keep the buttons and
    // the tenth must hide them.
    game.SetDocument("board", "/OrderRefreshCount", 8);
    for (const int slot : {6, 7}) {
      game.SetDocument("board", "/Order/" + std::to_string(slot),
                       Json::Object({{"customer", slot == 6 ? "Marnie" : "Elsie"},
                                     {"goods", Json::Array({102})},
                                     {"reward", Json::Parse(R"([{"id": 5201, "count": 1}])")},
                                     {"cardBag", -1}}));
    }
  });
  // Looks the button up again on each call, so the checks read whichever card holds the slot after
  // a refresh.
  const auto refresh = [](int slot) { return OrderController::CardOf(slot)->Root().Find("refreshButton"); };
  ASSERT_TRUE(refresh(6).Active());
  engine::Button(refresh(6)).Click();
  harness.Wait(0.5);
  EXPECT_EQ(harness.Get("board", "/OrderRefreshCount").Int(), 9);
  EXPECT_EQ(harness.Get("board", "/Order/6/customer").String(), "Marnie");
  EXPECT_EQ(harness.Get("board", "/Order/6/reward").Size(), 1);
  EXPECT_TRUE(refresh(7).Active());
  engine::Button(refresh(7)).Click();
  harness.Wait(0.5);
  EXPECT_EQ(harness.Get("board", "/OrderRefreshCount").Int(), 10);
  // Both slots share one counter, so the click in slot 7 also hides the button in slot 6.
  EXPECT_FALSE(refresh(6).Active()) << "the tenth refresh of the day hides both";
  EXPECT_FALSE(refresh(7).Active());
  EXPECT_EQ(GameData::PlayerData()["AdCard"]["free"].Int(), 3) << "each refresh spent an ad card";
}

TEST_F(OrderBar, TheDiceBadgeFollowsItsEventFromAPriceOfThirty) {
  EnterBoard([](test::Harness& game) {
    game.SetDocument("player", "/Level", 5);
    // 42 coins lie above the limit of 30 and the 14 of slot 1 below it, so only slot 0 may show
    // the badge.
    game.SetDocument("board", "/Order/0/goods", Json::Array({105}));  // 42 coins
    game.SetDocument("board", "/Order/1",
                     Json::Object({{"customer", "Hai"},
                                   {"goods", Json::Array({103})},
                                   {"reward", Json::Array()},
                                   {"poolIndex", 1},
                                   {"cardBag", -1}}));  // 14 coins
  });
  const auto dice = [](int slot) { return OrderController::CardOf(slot)->Root().Find("priceBadge").Active(); };
  const auto event = [](int slot) { return OrderController::CardOf(slot)->Root().Find("eventPanel").Active(); };
  OrderController::ShowPriceBadges(true);
  EXPECT_TRUE(dice(0));
  EXPECT_FALSE(dice(1));
  EXPECT_FALSE(event(0)) << "the decoration badge is another event's";
  OrderController::ShowPriceBadges(false);
  EXPECT_FALSE(dice(0));
}

TEST_F(OrderBar, TheStoryCardShowsNoBadgesOfTheOrderItShowedBefore) {
  EnterWithAMerge([](test::Harness& game) {
    game.SetDocument("player", "/Level", 5);
    // Step 0 with stage 0 is a story order already handed out, so entering the board must rebuild
    // it in slot 5.
    game.SetDocument("board", "/Special", Json::Object({{"step", 0}, {"stage", 0}}));
  });
  Order* story = Card(OrderController::kSpecialSlot);
  ASSERT_TRUE(story) << "the handed-out story order comes back at the board's start";
  EXPECT_EQ(harness.Get("board", "/Order/5/goods"), Json::Parse("[1503, 1502]"));
  // The same card once showed a dice order; set up for the story, nothing of it is left.
  story->Root().Find("priceBadge").SetActive(true);
  story->Root().Find("btn_cardBag").SetActive(true);
  // Cards go back to a pool and are used again, so Init has to switch off what an earlier order
  // left on, not just switch on what the story needs.
  story->Init(OrderController::kSpecialSlot);
  EXPECT_FALSE(story->Root().Find("priceBadge").Active());
  EXPECT_FALSE(story->Root().Find("btn_cardBag").Active());
  EXPECT_TRUE(story->Root().Find("specialPanel").Active());
  EXPECT_FALSE(story->Root().Find("pricePanel").Active());
}

TEST_F(OrderBar, ServingTheStoryOrderTakesItsChainsPaysTheTableAndPlaysOn) {
  EnterBoard([this](test::Harness& game) {
    game.SetDocument("player", "/Level", 5);
    game.SetDocument("board", "/Special", Json::Object({{"step", 0}, {"stage", 0}}));
    // The order asks for 1503 and 1502 only. The 1400 on the board and the 1501 in storage are
    // leftovers of the step's chains, 14 and 15, and the serve must clear them too.
    PutPiece(30, 1503);
    PutPiece(31, 1502);
    PutPiece(32, 1400);
    game.SetDocument("board", "/Inventory/0", Json::Object({{"id", 1501}, {"mask", 0}}));
  });
  Order* story = Card(OrderController::kSpecialSlot);
  ASSERT_TRUE(story && story->completed);
  // The starting gems are read first, so the check measures only the 10 that this serve adds.
  const int gems = GameData::PlayerData()["Gem"].Int();
  story->serveButton.Click();
  harness.Wait(4);
  const Json special = harness.Get("board", "/Special");
  EXPECT_EQ(special["stage"].Int(), 1);
  EXPECT_EQ(Coins(), 20);  // step 0's coins in Special.json
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems + 10);
  for (const int cell : {30, 31, 32}) EXPECT_TRUE(harness.Get("board", "/Slot/" + std::to_string(cell)).Empty());
  EXPECT_FALSE(harness.Get("board", "/Inventory/0").Has("id")) << "storage gives up the chain too";
  // Slot 5 stays empty after the serve, unlike a normal slot, which is refilled.
  EXPECT_TRUE(harness.Get("board", "/Order/5/goods").Empty());
}

TEST_F(OrderBar, AStoryStepBeyondTheKnownChainsStillFinishesItsServe) {
  EnterBoard([this](test::Harness& game) {
    game.SetDocument("player", "/Level", 5);
    game.SetDocument("board", "/Special", Json::Object({{"step", 2}, {"stage", 0}}));
    game.SetDocument(
        "board", "/Order/5",
        Json::Object(
            {{"customer", "Pang"}, {"goods", Json::Array({101})}, {"reward", Json::Array()}, {"cardBag", -1}}));
    PutPiece(30, 101);
  });
  // A step past the table's chains: the order asks for a flour piece, and nothing carries the finishing step.
  harness.Stop();
  // Changed while the game is stopped, so the next start reads step 3 together with the order
  // still open in slot 5.
  harness.SetDocument("board", "/Special/step", 3);
  harness.Start();
  harness.Wait(2);
  harness.Tap("enterCookBtn");
  harness.Wait(3);
  Order* story = Card(OrderController::kSpecialSlot);
  ASSERT_TRUE(story && story->completed);
  story->serveButton.Click();
  harness.Wait(4);
  EXPECT_EQ(harness.Get("board", "/Special/stage").Int(), 1);
  EXPECT_EQ(Card(OrderController::kSpecialSlot), nullptr);
  // The pointer outlives the order: slot 5 has no card any more, while the card object itself is
  // only hidden.
  EXPECT_FALSE(story->Root().Active()) << "the card went back to the pool";
}

TEST_F(OrderBar, TwoTopPiecesOnTheBoardBringAPairOrderAtMostOncePerWait) {
  struct Case {
    const char* what;
    Json slot0;      ///< What the first order asks for.
    int64_t orderT;  ///< The last pair order's time.
    Json expected;   ///< What the free slot 4 gets.
  };
  const Json other = Json::Parse("[102]");
  const Json pair = Json::Parse("[109, 109]");
  for (const Case& c :
       {Case{"the wait is over", other, 0, pair}, Case{"an order asks for that pair already", pair, 0, Json()},
        Case{"a pair order came too recently", other, int64_t{1} << 40, Json()}}) {
    SCOPED_TRACE(c.what);
    EnterBoard([&](test::Harness& game) {
      game.SetDocument("player", "/Level", OrderController::kRandomOrderLevel);
      game.Server(Json::Object({{"switches", Json::Object({{"orderPushCds", 600}})}}));
      game.SetDocument("board", "/OrderT", c.orderT);
      // Slots 0 to 3 are filled, which leaves slot 4 as the free normal slot for the order issued
      // on entering.
      for (int slot = 0; slot < 4; ++slot) {
        game.SetDocument("board", "/Order/" + std::to_string(slot),
                         Json::Object({{"customer", "Dario"},
                                       {"goods", slot == 0 ? c.slot0 : Json::Array({200 + slot})},
                                       {"reward", Json::Array()},
                                       {"poolIndex", slot},
                                       {"cardBag", -1}}));
      }
      ClearBoard();
      PutPiece(30, 109);
      PutPiece(31, 109);
    });
    const Json goods = harness.Get("board", "/Order/4/goods");
    // Without an expected pair the goods come from a random pool, so the test asks only that there
    // is an order and that it is not the pair.
    if (c.expected.Exists()) {
      EXPECT_EQ(goods, c.expected);
    } else {
      EXPECT_FALSE(goods.Empty()) << "a pool order instead";
      EXPECT_NE(goods, pair);
    }
    harness.Stop();
  }
}

}  // namespace
}  // namespace orders_test
