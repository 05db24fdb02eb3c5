// The bar under the board: what it says about a selected piece, the one operation it offers, and the price and the
// result of that operation when the player taps it.
#include "board/selected_bar/selected_bar.h"

#include <gtest/gtest.h>

#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "orders_fixture.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace orders_test {
namespace {

class SelectedBar : public OrdersTest {
 protected:
  /// A board of the given pieces and nothing else, at player level `level`.
  void EnterWith(const std::vector<std::pair<int, Json>>& cells, int level = 5) {
    EnterBoard([this, &cells, level](test::Harness& game) {
      game.SetDocument("player", "/Level", level);
      game.SetDocument("player", "/Gem", 100);
      ClearBoard();
      for (const auto& [cell, record] : cells) game.SetDocument("board", "/Slot/" + std::to_string(cell), record);
    });
  }
  static Json Piece(int id, int64_t cdT = 0) {
    return Json::Object({{"id", id}, {"mask", 0}, {"cdT", cdT}, {"total", 0}, {"round", 0}, {"pt", false}});
  }
  static bool ShownControl(const std::string& name) { return Widget(name).Shown(); }
  static engine::Node Widget(const std::string& name) { return ChessBoard::Widgets().detailPanel.Find(name); }
  static std::string Text(const std::string& name) { return Widget(name).GetString("text"); }
};

TEST_F(SelectedBar, ItSaysWhatAPieceIsAndWhatItDoes) {
  EnterWith({{30, Piece(101)}, {31, Piece(4101)}, {32, Piece(2003)}, {33, Piece(5)}});
  struct Case {
    int cell;
    std::string title;
    std::string tip;
  };
  const Case cases[] = {
      {30, "面粉 (等级 2)", "合成相同棋子，进行升级。"},
      {31, "", "拖动至一个物品上，使其分裂成2个低一级的物品\n（限2至8级的物品）"},
      {32, "", "合并以达到下一个级别。点击收集20个金币"},
      {33, "", "合成相同棋子，进行升级。\n点击以生成新棋子。"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.cell);
    harness.Tap("cell:" + std::to_string(each.cell));
    harness.Wait(0.5);
    if (!each.title.empty()) {
      EXPECT_EQ(Text("detailTitle"), each.title);
    }
    EXPECT_EQ(Text("detailTip"), each.tip);
  }
}

TEST_F(SelectedBar, TheFirstTwoLevelsGoAtOnceAndHigherOnesSellAfterAQuestion) {
  EnterWith({{30, Piece(101)}, {31, Piece(105)}});
  harness.Tap("cell:30");
  harness.Wait(0.5);
  EXPECT_TRUE(ShownControl("deleteBtn"));
  EXPECT_FALSE(ShownControl("sellBtn"));
  harness.Tap("deleteBtn");
  harness.Wait(0.5);
  EXPECT_TRUE(harness.Get("board", "/Slot/30").Empty());
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 0);

  harness.Tap("cell:31");
  harness.Wait(0.5);
  EXPECT_TRUE(ShownControl("sellBtn"));
  EXPECT_EQ(Text("sellPrice"), "+2");
  harness.Tap("sellBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("ConfirmPage"));
  EXPECT_EQ(harness.Get("board", "/Slot/31")["id"].Int(), 105) << "nothing goes before the answer";
  harness.Tap("confirmBtn");
  harness.Wait(1);
  EXPECT_TRUE(harness.Get("board", "/Slot/31").Empty());
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 2);
}

TEST_F(SelectedBar, AChestJustOpeningIsPricedForItsWholeWaitAndPaidAsShown) {
  // The red chest opens in 600 s: 10 gems at one a minute, from the moment it starts. A waiting chest's record says
  // -1.
  EnterWith({{30, Piece(2300, -1)}});
  harness.Tap("cell:30");
  harness.Wait(0.2);
  ASSERT_TRUE(ShownControl("unlockBtn"));
  EXPECT_EQ(Text("unlockTime"), "10分");
  harness.Tap("unlockBtn");
  harness.Wait(0.1);
  ASSERT_TRUE(ShownControl("payBtn"));
  EXPECT_EQ(Text("payCost"), "10");
  harness.Tap("payBtn");
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), 90);
  EXPECT_EQ(ChessBoard::SlotAt(30)->specialBoxState(), Chess::SpecialBoxState::Opened);
}

TEST_F(SelectedBar, AWaitingChestTellsOfTheDoubleTapOnlyWhenNoTutorialTakesIt) {
  EnterWith({{30, Piece(2300, -1)}});
  harness.Tap("cell:30");
  harness.Wait(0.2);
  EXPECT_EQ(Text("detailTip"), "合成相同棋子，进行升级。\n双击打开宝箱。");
  // Under a tutorial the second tap goes to its step and the chest stays shut; the bar gives no second instruction
  // beside the bubble's.
  GuidePage::CheckFeatureGuide("saltFish", 0, ChessBoard::Widgets().detailPanel);
  ASSERT_TRUE(GuidePage::isGuiding());
  ChessBoard::UpdateSelectedSeat(ChessBoard::SlotAt(30), false);
  harness.Wait(0.2);
  EXPECT_EQ(Text("detailTip"), "合成相同棋子，进行升级。");
  GuidePage::StopStep();
}

TEST_F(SelectedBar, SpeedUpsCostAGemForEachShareOfTheirChain) {
  EnterWith({{30, Piece(1103)}, {31, Piece(2300)}});
  struct Case {
    int cell;
    int64_t left;
    int gems;
  };
  // The pool storage's chain takes 180 s a gem, a chest 60 s, and a nearly done window costs one gem.
  const Case cases[] = {{30, 1200 - 1, 6}, {31, 59, 1}, {31, 600, 10}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.left);
    Slot& slot = *ChessBoard::SlotAt(each.cell);
    const int64_t window = slot.WindowLength();
    GameData::SlotRecord(each.cell).Set("cdT", TimerManager::NowT() - (window - each.left));
    EXPECT_EQ(ChessBoard::SpeedUpPrice(slot), each.gems);
  }
}

TEST_F(SelectedBar, AVideoSpeedUpTakesHalfAnHourOffTheWindow) {
  EnterWith({});
  const int64_t now = TimerManager::NowT();
  GameData::SlotRecord(0).Set("cdT", now);
  GameData::SpeedUp(0, 30);
  EXPECT_EQ(harness.Get("board", "/Slot/0/cdT").Long(), now - 1800);
  GameData::SlotRecord(0).Set("cdT", 600);
  GameData::SpeedUp(0, 30);
  EXPECT_EQ(harness.Get("board", "/Slot/0/cdT").Long(), 1) << "never back to no window at all";
}

TEST_F(SelectedBar, ABubbleOffersItsVideoOnlyWhenCheap) {
  // Dough costs 2 gems and offers a video; a bagel costs 22 and offers none.
  EnterWith({{30, Piece(102, test::kDefaultStart)}, {31, Piece(106, test::kDefaultStart)}});
  ASSERT_TRUE(ChessBoard::SlotAt(30)->isBubble());
  harness.Tap("cell:30");
  harness.Wait(0.3);
  EXPECT_EQ(Text("payCost"), "2");
  EXPECT_TRUE(ShownControl("videoBtn"));
  EXPECT_TRUE(ShownControl("breakBtn"));
  harness.Tap("cell:31");
  harness.Wait(0.3);
  EXPECT_EQ(Text("payCost"), "22");
  EXPECT_FALSE(ShownControl("videoBtn"));

  harness.Tap("payBtn");
  harness.Wait(0.5);
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), 78);
  EXPECT_TRUE(ChessBoard::SlotAt(31)->isUnlock()) << "the piece is free of its bubble";
}

TEST_F(SelectedBar, AProducerIsForSaleOnlyBelowAHigherProducerReachedInItsChain) {
  struct Case {
    int id;       ///< A grocery bag; only levels 3 and up produce.
    int reached;  ///< The chain's highest level reached.
    const char* offered;
  };
  for (const Case& c : {Case{3, 4, "sellBtn"}, Case{3, 3, ""}, Case{1, 2, ""}, Case{1, 3, "deleteBtn"}}) {
    SCOPED_TRACE(std::to_string(c.id) + " below " + std::to_string(c.reached));
    EnterBoard([this, &c](test::Harness& game) {
      game.SetDocument("player", "/Level", 5);
      game.SetDocument("player", "/Unlock/0", Json::Array({c.reached, 0}));
      ClearBoard();
      game.SetDocument("board", "/Slot/30", Piece(c.id));
    });
    harness.Tap("cell:30");
    harness.Wait(0.5);
    for (const char* button : {"sellBtn", "deleteBtn"}) {
      EXPECT_EQ(ShownControl(button), std::string(button) == c.offered) << button;
    }
    harness.Stop();
  }
}

}  // namespace
}  // namespace orders_test
