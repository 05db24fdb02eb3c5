// The board's pages as a player uses them: buying a level from a piece's detail, claiming the collection book's gems,
// buying energy, and handing out a story order.
#include <gtest/gtest.h>

#include "board/boost/cost_multiple_window.h"
#include "board/chess_board.h"
#include "board/energy/buy_energy_page.h"
#include "board/orders/order_controller.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "orders_fixture.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace orders_test {
namespace {

class BoardPages : public OrdersTest {
 protected:
  static int Gems() { return GameData::PlayerData()["Gem"].Int(); }
};

TEST_F(BoardPages, ALevelBoughtFromTheDetailLeavesTheShopForGood) {
  EnterBoard([](test::Harness& game) {
    game.SetDocument("player", "/Level", 8);
    game.SetDocument("player", "/Gem", 50);
    // The stock of 104 is one, so a single purchase empties it, while 200 gives the shop a second
    // entry that the test leaves alone.
    game.SetDocument("board", "/Shop/1", Json::Parse(R"([{"id": 104, "count": 1}, {"id": 200, "count": 3}])"));
  });
  UIManager::ShowDetail(104, true);
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("DetailPage_0"));
  harness.Tap("buyBtn");
  harness.Wait(1);
  EXPECT_EQ(Gems(), 43) << "the baguette's 7 gems";
  // The sold-out entry keeps its place at index 0 with a count of 0; the piece itself goes to the
  // reward queue, not straight onto a cell.
  EXPECT_EQ(harness.Get("board", "/Shop/1/0/count").Int(), 0) << "the stock is saved at once";
  EXPECT_EQ(harness.Get("board", "/Reward"), Json::Array({104}));
  harness.Stop();
  // There is no NewSave between the stop and the start, so the game comes back on what the
  // purchase stored.
  ASSERT_TRUE(harness.Start());
  EXPECT_EQ(harness.Get("board", "/Shop/1/0/count").Int(), 0) << "and a restart brings nothing back";
}

TEST_F(BoardPages, TheDetailSellsNothingFromTheBoardsOwnButtonOrBelowLevelSeven) {
  // Each case breaks one condition and keeps the other: level 6 is too low although the sale is
  // asked for, and level 8 is high enough but the detail is opened with showSell false. The test
  // above buys with level 8 and true.
  for (const auto& [level, showSell] : std::vector<std::pair<int, bool>>{{6, true}, {8, false}}) {
    SCOPED_TRACE(level);
    EnterBoard([level = level](test::Harness& game) {
      game.SetDocument("player", "/Level", level);
      game.SetDocument("board", "/Shop/1", Json::Parse(R"([{"id": 104, "count": 1}])"));
    });
    UIManager::ShowDetail(104, showSell);
    harness.Wait(1);
    // The harness throws when it cannot tap the button, so the exception is the proof that nothing
    // is for sale.
    EXPECT_THROW(harness.Tap("buyBtn"), test::HarnessError);
    harness.Stop();
  }
}

TEST_F(BoardPages, AReachedLevelPaysItsGemOnceAndItsDotGoes) {
  EnterBoard([](test::Harness& game) {
    game.SetDocument("player", "/Level", 12);
    game.SetDocument("player", "/Gem", 20);
    Json unlock = Json::Array();
    for (int chain = 0; chain < 73; ++chain) unlock.Push(Json::Array({-1, 0}));
    // The first number is the highest level reached, counted from 0, and the second a bit mask of
    // the claimed ones. Here levels 0 to 2 are reached, shown as 3 of 12, and 5 is binary 101, so
    // only level 1 waits. Claiming it sets bit 1 and gives 7.
    unlock.Set(1, Json::Array({2, 5}));
    game.SetDocument("player", "/Unlock", unlock);
  });
  PopManager::PopWindow("IllustratPage");
  harness.Wait(1.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("IllustratPage"));
  EXPECT_TRUE(Shows("面点（3/12）"));
  EXPECT_TRUE(UIManager::FindWindow("IllustratPage")->Root().Find("tab0/redPoint").Active());
  harness.Tap("reward");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Unlock/1"), Json::Array({2, 7}));
  EXPECT_EQ(Gems(), 21);
  EXPECT_FALSE(UIManager::FindWindow("IllustratPage")->Root().Find("tab0/redPoint").Active());
  EXPECT_THROW(harness.Tap("reward"), test::HarnessError) << "nothing is left to claim";
}

TEST_F(BoardPages, TheBookBuildsAChainsTilesOnlyOnceItNearsTheView) {
  EnterBoard([](test::Harness& game) { game.SetDocument("player", "/Level", 12); });
  PopManager::PopWindow("IllustratPage");
  harness.Wait(1.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("IllustratPage"));
  const engine::Node page = UIManager::FindWindow("IllustratPage")->Root();
  const std::vector<engine::Node> panels = page.Find("illustratContent").Children();
  std::vector<engine::Node> shown;
  // The page may hold inactive panels too; only active ones count, so that front and back are the
  // first and last chains on show.
  for (const engine::Node& panel : panels) {
    if (panel.Active()) shown.push_back(panel);
  }
  ASSERT_GT(shown.size(), 5u);
  const auto tiles = [](const engine::Node& panel) {
    int count = 0;
    // Active() adds 1 or 0, so tiles that exist but are switched off do not count as built.
    for (const engine::Node& tile : panel.Find("tiles").Children()) count += tile.Active();
    return count;
  };
  EXPECT_GT(tiles(shown.front()), 0);
  const engine::Node last = shown.back();
  EXPECT_EQ(tiles(last), 0) << "the last chain lies far below the view";
  // The panel's height and the scroll range are taken while the last chain has no active tiles. If
  // the room kept for them were wrong, building them would change both values and the page would
  // jump under the player's finger.
  const float roomBefore = last.Size().y;
  const float lengthBefore = engine::ScrollView(page.Find("scroll")).Range().y;
  engine::ScrollView(page.Find("scroll")).SetNormalizedPosition({0, 0});
  harness.Wait(0.2);
  EXPECT_GT(tiles(last), 0) << "scrolled to the end, it has its tiles";
  EXPECT_FLOAT_EQ(last.Size().y, roomBefore) << "and they fill the room that it kept for them";
  EXPECT_FLOAT_EQ(engine::ScrollView(page.Find("scroll")).Range().y, lengthBefore);
}

TEST_F(BoardPages, EnergyCostsMoreWithEachPurchaseOfTheDay) {
  // Pairs of purchases already made today and the price of the next one. Counts 6 and 9 both cost
  // 200, which shows that the price stops rising.
  const std::pair<int, int> prices[] = {{0, 10}, {1, 20}, {3, 80}, {5, 100}, {6, 200}, {9, 200}};
  for (const auto& [count, gems] : prices) EXPECT_EQ(GameData::BuyEnergyPrice(count), gems) << count;

  EnterBoard([](test::Harness& game) {
    game.SetDocument("player", "/Gem", 45);
    // Two purchases made put the next price at 40, so 45 gems pay for one and leave 5, too few for
    // the 80 that follows.
    game.SetDocument("player", "/BuyEnergyCount", 2);
  });
  ASSERT_EQ(Gems(), 45);
  // Read after the board is open, so the check measures only what the purchase adds.
  const int energy = GameData::PlayerData()["Energy"].Int();
  PopManager::PopWindow("BuyEnergyPage");
  harness.Wait(1);
  EXPECT_TRUE(Shows("40"));
  harness.Tap("buyEnergyStartBtn");
  harness.Wait(1);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), energy + 100) << "a purchase may go past the cap";
  EXPECT_EQ(GameData::PlayerData()["BuyEnergyCount"].Int(), 3);
  EXPECT_FALSE(UIManager::IsWindowOpen("BuyEnergyPage"));

  // The next costs 80: refused, the page stays and nothing is counted.
  PopManager::PopWindow("BuyEnergyPage");
  harness.Wait(1);
  harness.Tap("buyEnergyStartBtn");
  harness.Wait(1);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(GameData::PlayerData()["BuyEnergyCount"].Int(), 3);
}

TEST_F(BoardPages, ClosingTheStoryConfirmationHandsOutTheOrderWhicheverButton) {
  for (const char* button : {"specialConfirmBtn", "closeBtn"}) {
    SCOPED_TRACE(button);
    EnterBoard([](test::Harness& game) {
      game.SetDocument("player", "/Level", 5);
      // Stage -1 is a step whose order has not been handed out; closing the confirmation must move
      // it to 0 and fill the order.
      game.SetDocument("board", "/Special", Json::Object({{"step", 2}, {"stage", -1}}));
    });
    PopManager::PopWindow("SpecialConfirmPage_2");
    harness.Wait(1);
    ASSERT_TRUE(UIManager::IsWindowOpen("SpecialConfirmPage_2"));
    // The window's name in the path picks the button of this window, as other windows have a
    // closeBtn of their own.
    harness.Tap(std::string("SpecialConfirmPage_2/") + button);
    harness.Wait(2);
    EXPECT_EQ(harness.Get("board", "/Special/stage").Int(), 0);
    EXPECT_EQ(harness.Get("board", "/Order/5/goods"), Json::Parse("[6704, 6703]"));
    EXPECT_TRUE(OrderController::CardOf(OrderController::kSpecialSlot));
    EXPECT_EQ(harness.Get("board", "/Reward"), Json::Array({6600})) << "step 2 brings its oven";
    harness.Stop();
  }
}

TEST_F(BoardPages, TheBoostCyclesByLevelAndOnlyAChangeRaisesItsTip) {
  struct Case {
    int level;
    int taps;
    std::vector<int> settings;  ///< After each tap.
    bool tip;
  };
  // The setting starts at 0. Below level 50 it alternates between 1 and 0, and from level 50 it
  // goes 1, 2, 0. The first two cases end where they began, so no tip may show; the last stops at
  // 1, which is a change.
  for (const Case& c : {Case{49, 4, {1, 0, 1, 0}, false}, Case{50, 3, {1, 2, 0}, false}, Case{50, 1, {1}, true}}) {
    SCOPED_TRACE(c.level);
    EnterBoard([&c, this](test::Harness& game) {
      game.SetDocument("player", "/Level", c.level);
      ClearBoard();
      PutPiece(30, 100);  // flour takes no boost
      PutPiece(31, 302);  // the coffee machine does
    });
    CloseWindows();
    PopManager::PopWindow("CostMultipleWindow");
    harness.Wait(1);
    for (int tap = 0; tap < c.taps; ++tap) {
      harness.Tap("costMultipleChangeBtn");
      harness.Frames(2);
      EXPECT_EQ(harness.Get("board", "/CostMultiple").Int(), c.settings[tap]) << "tap " << tap;
    }
    const int setting = c.settings.back();
    // The boost reaches only the piece that can take it. The last case tells the two apart, with 1
    // on the coffee machine and 0 on the flour; in the others both are 0.
    EXPECT_EQ(ChessBoard::SlotAt(31)->chess->costMultiple, setting);
    EXPECT_EQ(ChessBoard::SlotAt(30)->chess->costMultiple, 0);
    harness.Tap("CostMultipleWindow/closeBtn");
    harness.Frames(10);
    EXPECT_EQ(Shows("2倍体力助力开启"), c.tip);
    harness.Stop();
  }
}

TEST_F(BoardPages, AnEnergyVideoWaitsFiveMinutesAndComesThreeTimesADay) {
  EnterBoard([](test::Harness& game) {
    // One video of the day's three is already used, so the page offers two more and the test can
    // reach the limit with two taps.
    game.SetDocument("player", "/EnergyVideoCount", 1);
    game.SetDocument("player", "/AdCard", Json::Object({{"free", 5}, {"pay", 0}}));
  });
  const int energy = GameData::PlayerData()["Energy"].Int();
  PopManager::PopWindow("BuyEnergyPage");
  harness.Wait(1);
  EXPECT_TRUE(Shows("今日剩余2次"));
  harness.Tap("buyEnergyVideoBtn");
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), energy + 15);
  EXPECT_EQ(GameData::PlayerData()["EnergyVideoCount"].Int(), 2);
  EXPECT_FALSE(UIManager::IsWindowOpen("BuyEnergyPage"));

  // Reopened at once, the video waits; five minutes later it is back, and after the day's third it is gone.
  PopManager::PopWindow("BuyEnergyPage");
  harness.Wait(1);
  EXPECT_THROW(harness.Tap("buyEnergyVideoBtn"), test::HarnessError);
  // The page stays open through the wait, so the button must come back on it without being
  // reopened.
  harness.Wait(300);
  harness.Tap("buyEnergyVideoBtn");
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["EnergyVideoCount"].Int(), 3);
  PopManager::PopWindow("BuyEnergyPage");
  // One second more than the five minutes, so that only the daily limit can still hold the video
  // back.
  harness.Wait(301);
  EXPECT_THROW(harness.Tap("buyEnergyVideoBtn"), test::HarnessError);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), energy + 30);
}

TEST_F(BoardPages, TheBookOpensOnTheFirstTabWithALevelToClaim) {
  EnterBoard([](test::Harness& game) {
    game.SetDocument("player", "/Level", 12);
    Json unlock = Json::Array();
    for (int chain = 0; chain < 73; ++chain) unlock.Push(Json::Array({-1, 0}));
    unlock.Set(1, Json::Array({2, 7}));   // a product chain, every level claimed
    // Reached up to level 1 with mask 1, so only level 0 is claimed. The reward adds bit 1 and
    // makes the mask 3. Tab 0 has nothing to claim, so the book must open on tab 2 instead.
    unlock.Set(20, Json::Array({1, 1}));  // coins, level 1 waits
    game.SetDocument("player", "/Unlock", unlock);
  });
  PopManager::PopWindow("IllustratPage");
  harness.Wait(1.5);
  const engine::Node page = UIManager::FindWindow("IllustratPage")->Root();
  EXPECT_FALSE(page.Find("tab0/redPoint").Active());
  EXPECT_TRUE(page.Find("tab2/redPoint").Active());
  EXPECT_TRUE(engine::Toggle(page.Find("tab2")).IsOn());
  harness.Tap("reward");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Unlock/20"), Json::Array({1, 3}));
  EXPECT_FALSE(page.Find("tab2/redPoint").Active());
}

TEST_F(BoardPages, AStoryStepsSceneEndsInTheConfirmationOfItsOrder) {
  // The game is started by hand here because the story begins at a button of the town, and the
  // test must not be taken to the board first.
  harness.NewSave();
  harness.SetDocument("player", "/Level", 5);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  CloseWindows();
  harness.Tap("MainScene/specialBtn");
  harness.Wait(1.5);
  harness.Tap("SpecialPage_0/specialStartBtn");
  // The scene: the talk goes on line by line until it can be left.
  for (int line = 0; line < 20 && !UIManager::IsWindowOpen("SpecialConfirmPage_0"); ++line) {
    harness.Wait(2);
    const std::string controls = harness.Screen()["controls"].Dump();
    // The leave button is looked for first, so the scene is left as soon as it can be. When
    // neither button is there, the round only waits.
    if (controls.find("continueBtn") != std::string::npos) {
      harness.Tap("StoryLayer/continueBtn");
    } else if (controls.find("nextBtn") != std::string::npos) {
      harness.Tap("StoryLayer/nextBtn");
    }
  }
  harness.Wait(2);
  ASSERT_TRUE(UIManager::IsWindowOpen("SpecialConfirmPage_0"));
  harness.Tap("SpecialConfirmPage_0/specialConfirmBtn");
  harness.Wait(1);
  // The goods are compared with the first row of the config table, so a change of that row needs
  // no change here.
  EXPECT_EQ(harness.Get("board", "/Order/5/goods"), GameConfig::Table().specialTable[0]["order"]);
  EXPECT_EQ(harness.Get("board", "/Special/stage").Int(), 0);
}

}  // namespace
}  // namespace orders_test
