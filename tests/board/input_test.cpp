// Taps and drags on the board, through real pointer events.
#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/platform/probe.h"
#include "ui/tutorial/guide_state.h"

namespace board_test {
namespace {

constexpr int kBag = 3;  // A grocery bag that produces flour and potatoes.
// Ids rise by one per level along a chain, so two pieces of 100 merge into 101.
constexpr int kFlour = 100;
constexpr int kPotato = 200;

class InputTest : public BoardTest {};

TEST_F(InputTest, TheFirstTapSelectsAndTheSecondProducesOntoTheSpiral) {
  StartBoard({{24, Piece(kBag)}});
  // Read after the board has started, so that both checks below measure only what the two taps
  // cost.
  const int energy = GameData::PlayerData()["Energy"].Int();
  Tap(24);
  EXPECT_EQ(ChessBoard::Board().selectedSlot, &Cell(24));
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), energy) << "a first tap only selects";
  // The cell is already selected from the first tap, which is what turns this one into a
  // production.
  Tap(24);
  // The cell above comes first on the spiral.
  const int product = IdAt(17);
  // The product is not fixed, so either of the two lowest flour levels passes.
  EXPECT_TRUE(product == kFlour || product == 101) << product;
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), energy - 1);
  const Json bag = Record(24);
  EXPECT_EQ(bag["total"].Int(), 1);
  // The production is stamped with the clock's present time, so nothing may advance the clock
  // between the tap and this check.
  EXPECT_EQ(bag["cdT"].Long(), TimerManager::NowT());
  EXPECT_EQ(bag["round"].Int(), 0);
  ExpectConsistent();
  ExpectSettled();
}

TEST_F(InputTest, DropsMergeMovePushAndReturn) {
  struct Case {
    const char* name;
    std::map<int, Json> board;
    std::map<int, int> after;  // slot -> id, -1 empty
  };
  // A second argument of 1 to Piece makes it locked. Slots run seven to a row, so 18 lies right
  // above 25. In the push case the potato goes there and not to 24, although the drag has just
  // emptied 24 and it adjoins 25 as well.
  const Case cases[] = {
      {"equal pieces merge into the target", {{24, Piece(kFlour)}, {25, Piece(kFlour)}}, {{24, -1}, {25, 101}}},
      {"a move onto an empty cell", {{24, Piece(kFlour)}}, {{24, -1}, {25, kFlour}}},
      {"a different piece is pushed to the free cell nearest to it",
       {{24, Piece(kFlour)}, {25, Piece(kPotato)}},
       {{24, -1}, {25, kFlour}, {18, kPotato}}},
      {"a locked target sends a different piece back",
       {{24, Piece(kFlour)}, {25, Piece(kPotato, 1)}},
       {{24, kFlour}, {25, kPotato}}},
      {"a locked target takes an equal piece and is freed",
       {{24, Piece(kFlour)}, {25, Piece(kFlour, 1)}},
       {{24, -1}, {25, 101}}},
      {"a locked piece cannot be dragged", {{24, Piece(kFlour, 1)}}, {{24, kFlour}, {25, -1}}},
      {"equal pieces at the top of their chain do not merge",
       {{24, Piece(1708)}, {25, Piece(1708)}},
       {{24, 1708}, {25, 1708}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBoard(c.board);
    Drag(24, 25);
    // Only the listed cells are compared; the consistency check that follows covers the board as a
    // whole.
    for (const auto& [slot, id] : c.after) EXPECT_EQ(IdAt(slot), id) << "cell " << slot;
    ExpectConsistent();
    ExpectSettled();
    harness.Stop();
  }
}

TEST_F(InputTest, OnAFullBoardTwoDifferentPiecesSwap) {
  std::map<int, Json> full;
  for (int slot = 0; slot < 63; ++slot) full[slot] = Piece(slot % 2 == 0 ? kFlour : kPotato);
  // All 63 cells are taken, so the piece on the target has no free cell to be pushed to. The id
  // 1700 stands nowhere else on this board, so finding it in 24 proves that it came from 25.
  full[25] = Piece(1700);
  StartBoard(full);
  Drag(24, 25);
  EXPECT_EQ(IdAt(24), 1700);
  EXPECT_EQ(IdAt(25), kFlour);
  ExpectConsistent();
  ExpectSettled();
}

TEST_F(InputTest, ADragBeginsBeyondThirtyUnitsAndThePieceIsUnderThePointerInThatFrame) {
  StartBoard({{24, Piece(kFlour)}});
  const Vec2 centre = engine::probe::TopLeftCenter(Cell(24).Root());
  engine::probe::PointerDown(centre);
  // Each pointer event gets a frame of its own, so that the board has handled it before the next
  // one comes.
  harness.Frames(1);
  engine::probe::PointerMove(centre + Vec2{30, 0});
  harness.Frames(1);
  EXPECT_FALSE(ChessBoard::Board().isDrag) << "30 units is still a tap";
  // 30.5 along x alone is already past the limit of 30. The y offset shows that the piece follows
  // the pointer on both axes.
  const Vec2 held = centre + Vec2{30.5f, 12};
  engine::probe::PointerMove(held);
  harness.Frames(1);
  EXPECT_TRUE(ChessBoard::Board().isDrag);
  // Checked in the very frame in which the drag begins: the piece must already be at the pointer,
  // not on its way there.
  EXPECT_LT((engine::probe::TopLeftCenter(Cell(24).chess->Root()) - held).Length(), 0.5f);
  const Vec2 further = held + Vec2{80, 60};
  engine::probe::PointerMove(further);
  harness.Frames(1);
  EXPECT_LT((engine::probe::TopLeftCenter(Cell(24).chess->Root()) - further).Length(), 0.5f);
  engine::probe::PointerUp(further);
  harness.Frames(1);
  ExpectConsistent();
  ExpectSettled();
}

TEST_F(InputTest, TheTutorialNarrowsTapsAndDragsToItsCells) {
  StartBoard({{5, Piece(kFlour)}, {7, Piece(kPotato)}, {12, Piece(kBag)}});
  // A reference, so the settings below reach the state that the board reads; a copy would narrow
  // nothing.
  guide::Overlay& guide = guide::State();
  guide.isGuiding = true;
  guide.allowClickSlot = 12;
  guide.allowDragStartSlot = 5;
  guide.allowDragEndSlot = 6;
  Tap(5);
  EXPECT_EQ(ChessBoard::Board().selectedSlot, &Cell(5)) << "the drag's start may be pressed";
  // Cell 7 holds a piece that could otherwise be selected, but it is neither the click cell nor
  // the drag's start, so the selection stays on 5.
  Tap(7);
  EXPECT_EQ(ChessBoard::Board().selectedSlot, &Cell(5)) << "any other cell is refused";
  // Cell 13 is empty and would take the piece in ordinary play, so only the tutorial's rule can
  // send it back.
  Drag(5, 13);
  EXPECT_EQ(IdAt(5), kFlour) << "back from a cell that is not the drag's end";
  EXPECT_EQ(IdAt(13), -1);
  Drag(5, 6);
  EXPECT_EQ(IdAt(6), kFlour);
  ExpectConsistent();
  ExpectSettled();
}

TEST_F(InputTest, AWindowThatTakesThePointerMidDragSendsThePieceHome) {
  StartBoard({{24, Piece(kFlour)}});
  const Vec2 centre = engine::probe::TopLeftCenter(Cell(24).Root());
  engine::probe::PointerDown(centre);
  harness.Frames(1);
  // Well past the 30 units, so the drag is under way before the window opens.
  engine::probe::PointerMove(centre + Vec2{120, 0});
  harness.Frames(1);
  ASSERT_TRUE(ChessBoard::Board().isDrag);
  harness.Open("CostMultipleWindow");
  harness.Wait(1);
  // The release comes after the window has opened, and must not count as a drop where the pointer
  // now is.
  engine::probe::PointerUp(centre + Vec2{120, 0});
  harness.Frames(1);
  EXPECT_EQ(IdAt(24), kFlour);
  EXPECT_FALSE(ChessBoard::Board().isDrag);
  // The piece being home is not enough: the board's drag state has to be cleared with it.
  EXPECT_EQ(ChessBoard::Board().selectedMoveIndex, -1);
  ExpectConsistent();
  ExpectSettled();
}

}  // namespace
}  // namespace board_test
