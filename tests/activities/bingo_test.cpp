// Bingo's card: the lines through a cell, what a hand-in pays, the hand-in that finds its piece first, and the last
// card's decoration; and the variant number that a week code may name.
#include <gtest/gtest.h>

#include "activities/bingo/bingo_card.h"
#include "activities/bingo/bingo_week.h"
#include "activities/week_slot.h"
#include "board/board_document.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/story/plot_manager.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 2, .day = 2, .hour = 12});

// Builds a card of zeros with 1 in each listed cell, so an empty list gives an untouched card.
Json State(std::initializer_list<int> filled) {
  const Json state = Json::Array();
  for (int i = 0; i < BingoCard::kCells; ++i) state.Push(0);
  for (const int cell : filled) state.Set(cell, 1);
  return state;
}

TEST(BingoRules, EachCellBelongsToItsOwnLines) {
  struct Case {
    const char* what;
    int cell;
    std::initializer_list<int> filled;
    BingoCard::LineCounts count;
  };
  // The expected counts are row, column, main diagonal, anti-diagonal and whole card, each
  // including the asked cell as if it were filled. A diagonal that the cell is not on stays at 1
  // however full it is: for corner 0 the cells 4, 8, 12, 16 and 20 are all filled, yet the fourth
  // count is 1.
  const Case cases[] = {
      {"first cell", 7, {}, {1, 1, 1, 1, 1}},
      {"centre, all four lines", 12, {10, 11, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20}, {5, 5, 5, 5, 17}},
      {"corner 0: main diagonal only", 0, {6, 12, 18, 24, 4, 8, 16, 20}, {2, 2, 5, 1, 9}},
      {"corner 4: anti-diagonal only", 4, {6, 12, 18, 24, 8, 16, 20}, {1, 2, 1, 5, 8}},
      {"corner 24: main diagonal only", 24, {0, 6, 12, 18, 8, 16, 20}, {2, 1, 5, 1, 8}},
      {"cell 7 on no diagonal", 7, {0, 6, 12, 18, 24, 4, 8, 16, 20}, {3, 2, 1, 1, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(BingoCard::CountLines(State(c.filled), c.cell), c.count) << c.what;
}

TEST(WeekVariants, OnlyOneToThirtyOneNamesAVariant) {
  // The whole rest after the underscore must be a number from 1 to 31, so "Bingo_3a" gives 0, the
  // answer for no variant. The part before it does not matter, as "Hamburger_12" shows.
  const std::pair<const char*, int> cases[] = {{"Bingo_3", 3}, {"Bingo_1", 1},  {"Bingo_31", 31},    {"Bingo_32", 0},
                                               {"Bingo_0", 0}, {"Bingo_-2", 0}, {"Bingo_x", 0},      {"Bingo", 0},
                                               {"Bingo_", 0},  {"Bingo_3a", 0}, {"Hamburger_12", 12}};
  for (const auto& [code, variant] : cases) EXPECT_EQ(WeekSlot::VariantNumber(code), variant) << code;
}

class BingoRunTest : public ::testing::Test {
 protected:
  // Starts a run in the middle of a week with that code. Clock, save and calendar are set up
  // before `Start`, and the coins begin at 0 so that a later balance equals exactly what was paid.
  void Begin(const std::string& code) {
    harness.SetClock(kNoon);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    harness.SetDocument("player", "/Coin", Json(0));
    run.Calendar({{.code = code, .startT = kNoon - test::kDay, .endT = kNoon + 5 * test::kDay}});
    // A failed assertion here leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    ASSERT_EQ(Node()["code"].String(), code);
  }

  // Fetched anew on each call, since the end of a week replaces the node. It is returned by value,
  // yet `Set` on it reaches the save, which the tests use to plant `state` and `step`.
  Json Node() const { return GameData::PlayerData()["WeekActivity"]; }
  /// A card one cell short, its last good on the board, handed in by real taps: the full card's curtain falls.
  void FillTheCardByTaps() {
    Begin("Bingo_2");
    test::CloseStartWindows(harness);
    const Json state = State({});
    // Cells 0 to 23 are filled, and the last one is left for the taps.
    for (int i = 0; i < BingoCard::kCells - 1; ++i) state.Set(i, 1);
    Node().Set("state", state);
    PutPiece(62, Wanted(BingoCard::kCells - 1));
    PopManager::PopWindowImmediate("BingoPage");
    harness.Wait(1);
    harness.Tap("BingoPage/submitBtn");
    harness.Wait(1);
    // The confirmation is a panel of its own, built into the page when first asked for.
    harness.Tap("BingoPage/BingoConfirmPanel/confirmStartBtn");
    harness.Wait(3);
  }
  // Reads the node as it stands at the call, so a test plants its `step` and `state` first.
  int Wanted(int cell) const { return BingoCard::WantedPiece(Node(), cell); }
  /// A piece on board cell `at`, as the board stores it.
  void PutPiece(int at, int id, int mask = 0, int64_t cdT = 0) {
    // With `mask` and `cdT` left at 0 the piece is free to be handed in.
    GameData::ChessBoard()["Slot"].Set(
        at, Json::Object({{"id", id}, {"mask", mask}, {"cdT", cdT}, {"total", 0}, {"round", 0}, {"pt", false}}));
  }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(BingoRunTest, AHandInWithoutAFreePiecePaysNothing) {
  Begin("Bingo_2");
  const int id = Wanted(0);
  PutPiece(60, id, 0, kNoon);  // cooling down
  PutPiece(61, id, 1);         // locked
  // The preview can be taken without a free piece; the refusal comes only from the check and the
  // hand-in.
  const BingoCard::Preview preview = BingoCard::PreviewCell(0, true);
  EXPECT_FALSE(BingoCard::CheckSubmit(id));
  EXPECT_EQ(BingoCard::Submit(preview), BingoCard::Outcome::kNothing);
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 0);
  EXPECT_EQ(Node()["state"][0].Int(), 0);
}

TEST_F(BingoRunTest, TheFirstCellPaysItsPriceAndTakesThePiece) {
  Begin("Bingo_2");
  const int id = Wanted(0);
  PutPiece(62, id);
  const BingoCard::Preview preview = BingoCard::PreviewCell(0, true);
  // With a price of 0 the coin check below would pass even if nothing were paid.
  ASSERT_GT(preview.price, 0);
  EXPECT_TRUE(preview.rewards.Empty());
  EXPECT_EQ(BingoCard::Submit(preview), BingoCard::Outcome::kFilled);
  harness.Wait(2);
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), preview.price);
  EXPECT_FALSE(GameData::HasChess(GameData::ChessBoard()["Slot"][62]));
  EXPECT_EQ(harness.Get("player", "/WeekActivity/state/0").Int(), 1);
  // The same cell a second time pays nothing.
  PutPiece(62, id);
  // A matching piece lies on the board again, so the refusal must come from the cell being filled
  // already.
  EXPECT_EQ(BingoCard::Submit(preview), BingoCard::Outcome::kNothing);
}

TEST_F(BingoRunTest, TheCentreOfAFullCrossPaysFourChestsInOneEntry) {
  Begin("Bingo_2");
  // These 16 cells are the centre's row, column and both diagonals without the centre itself, so
  // one hand-in closes four lines.
  Node().Set("state", State({10, 11, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20}));
  const BingoCard::Preview preview = BingoCard::PreviewCell(12, true);
  // Equal rewards are merged into one entry with a count. The comparison is on the dumped text, so
  // key order and spacing matter too.
  EXPECT_EQ(preview.rewards.Dump(), R"([{"id":6200,"count":4}])");
  PutPiece(62, Wanted(12));
  EXPECT_EQ(BingoCard::Submit(preview), BingoCard::Outcome::kFilled);
  // A cell of a closed line goes from 1 to 2. The list takes the centre and at least one end of
  // each of the four lines.
  for (const int cell : {12, 10, 2, 0, 4, 24, 20}) EXPECT_EQ(Node()["state"][cell].Int(), 2) << cell;
}

TEST_F(BingoRunTest, TheLastCardDecoratesTheTownAndTakesTheButtonsAway) {
  Begin("Bingo_3");
  const int cards = BingoCard::Cards().Size();
  // Steps count from 0, so this is the last card, and a `step` equal to the number of cards means
  // that all are done.
  Node().Set("step", cards - 1);
  const Json state = State({});
  for (int i = 1; i < BingoCard::kCells; ++i) state.Set(i, 1);
  Node().Set("state", state);
  // A value other than 0 is planted so that the 0 expected later proves a reset.
  PlotManager::weekActivityPlot() = 5;
  const BingoCard::Preview preview = BingoCard::PreviewCell(0, true);
  // Its row, its column and the main diagonal close with it.
  EXPECT_EQ(preview.rewards.Dump(), R"([{"id":6200,"count":3},{"id":6300,"count":2}])");
  PutPiece(62, Wanted(0));
  EXPECT_EQ(BingoCard::Submit(preview), BingoCard::Outcome::kAllCards);
  const Json spot = GameData::PlayerData()["WeekActivityRenovate"][BingoCard::kRenovateSlot];
  EXPECT_EQ(spot[0].Int(), 3);
  // Only bits 0 and 3 are required; the mask lets the other bits hold anything.
  EXPECT_EQ(spot[1].Long() & 0b1001, 0b1001);
  EXPECT_EQ(Node()["step"].Int(), cards);
  EXPECT_FALSE(ui::SideEntryShown("bingoBtn"));
  harness.Wait(3);
  EXPECT_EQ(PlotManager::weekActivityPlot(), 0);
  // A later calendar answer inside the week shows nothing again.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_FALSE(ui::SideEntryShown("bingoBtn"));
  // The finished step outlives the restart, so the same week is not dealt again from its first
  // card.
  EXPECT_EQ(GameData::PlayerData()["WeekActivity"]["step"].Int(), cards);
}

TEST_F(BingoRunTest, AFullCardsCurtainOpensByARealTapThroughTheBlock) {
  FillTheCardByTaps();
  // The next card is dealt in the save, behind the curtain, with every touch blocked but the curtain's.
  EXPECT_EQ(harness.Get("player", "/WeekActivity/step").Int(), 1);
  // The save itself remembers the waiting curtain, and the tap below has to clear this flag as
  // well as the touch block.
  EXPECT_TRUE(harness.Get("player", "/WeekActivity/curtain").Bool());
  EXPECT_TRUE(LoadingPage::IsBlockShown());
  harness.Tap("BingoPage/bingoCurtainBtn");
  harness.Wait(2);
  EXPECT_FALSE(harness.Get("player", "/WeekActivity/curtain").Bool());
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  // The card behind the curtain starts empty, with nothing carried over from the full one.
  EXPECT_EQ(BingoCard::FilledCount(Node()["state"]), 0);
}

TEST_F(BingoRunTest, AnEndBehindAFullCardsCurtainFreesTheScreen) {
  FillTheCardByTaps();
  // Makes sure that the block is up first; otherwise its absence at the end would prove nothing.
  ASSERT_TRUE(LoadingPage::IsBlockShown());
  UIManager::SetBingoActive(false);
  // A window that was merely closed would still be found, since the registry keeps it for a while.
  // Null means that its object is gone.
  EXPECT_FALSE(UIManager::FindWindow("BingoPage"));
  EXPECT_FALSE(LoadingPage::IsBlockShown());
}

TEST_F(BingoRunTest, TheEndTakesThePageDownAndPaysNothing) {
  Begin("Bingo_2");
  test::CloseStartWindows(harness);
  PopManager::PopWindowImmediate("BingoPage");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("BingoPage"));
  // Gives the ending week some progress to drop: three filled cells that close no line.
  Node().Set("state", State({0, 1, 2}));
  UIManager::SetBingoActive(false);
  EXPECT_FALSE(UIManager::FindWindow("BingoPage"));
  // The whole node is emptied, code and step included, and the check below shows that the filled
  // cells are not paid out.
  EXPECT_EQ(GameData::PlayerData()["WeekActivity"].Dump(), "{}");
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 0);
  EXPECT_FALSE(ui::SideEntryShown("bingoBtn"));
}

}  // namespace
