// The board's hints on a running board: the selection frame, the idle merge and storage hints and how they stop, the
// drag markers, and the effects that come back to their pool.
#include "core/hints/board_hints.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/chess.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/pool/object_pool.h"
#include "engine/motion/skeleton.h"
#include "support/harness.h"

namespace core_test {
namespace {

Json Piece(int id) {
  return Json::Object({{"id", id}, {"mask", 0}, {"cdT", 0}, {"total", 0}, {"round", 0}, {"pt", false}});
}

class BoardHints : public testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    Json slots = Json::Array();
    for (int id = 0; id < ChessBoard::kMaxRow * ChessBoard::kMaxColumn; ++id) {
      // Two equal pieces side by side, a last-level piece and a lone one.
      slots.Push(id == 24 || id == 26 ? Piece(101) : id == 30 ? Piece(111) : id == 40 ? Piece(400) : Json::Object());
    }
    harness.SetDocument("board", "/Slot", slots);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    ASSERT_TRUE(ChessBoard::Started());
  }

  static Slot& Cell(int slotId) { return *ChessBoard::SlotAt(slotId); }
  static engine::Node Part(const char* name) { return ChessBoard::Widgets().root.Find(name); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

  test::Harness harness;
};

TEST_F(BoardHints, TheSelectionFrameSitsOnItsCellAndIsDimmedOnALastLevel) {
  const engine::Image frame = Part("selectedBox");
  GameUtil::RefreshSelectedBox(true, &Cell(40));
  EXPECT_TRUE(frame.Active());
  EXPECT_LT(Distance(frame.WorldPosition(), Cell(40).Position()), 1);
  EXPECT_EQ(frame.Tint(), engine::Color{});

  GameUtil::RefreshSelectedBox(true, &Cell(30));
  EXPECT_EQ(frame.Tint(), engine::Color::Grey(0.8f));
  // Without a cell only the visibility changes.
  GameUtil::RefreshSelectedBox(false, nullptr);
  EXPECT_FALSE(frame.Active());
  EXPECT_LT(Distance(frame.WorldPosition(), Cell(30).Position()), 1);
}

TEST_F(BoardHints, TheMergeHintNudgesBothPiecesAndStopsBackAtRest) {
  Chess& left = *Cell(24).chess;
  Chess& right = *Cell(26).chess;
  const Vec2 leftRest = left.icon.WorldPosition();
  const Vec2 rightRest = right.icon.WorldPosition();
  GameUtil::PlayMergeTipsAni(Cell(24), Cell(26));
  harness.Wait(0.3);
  // Toward each other: the left one moves right, the right one left, and both grow.
  EXPECT_GT(left.icon.WorldPosition().x, leftRest.x + 1);
  EXPECT_LT(right.icon.WorldPosition().x, rightRest.x - 1);
  EXPECT_GT(left.icon.Scale().x, 1);

  GameUtil::StopMergeTipsAni();
  harness.Wait(1);
  EXPECT_LT(Distance(left.icon.WorldPosition(), leftRest), 0.5f);
  EXPECT_EQ(right.icon.Scale(), (Vec2{1, 1}));
  // Stopping with nothing running is safe.
  GameUtil::StopMergeTipsAni();
}

TEST_F(BoardHints, TheStorageHintSwellsThePieceAndTheButtonTogether) {
  const engine::Node button = ChessBoard::Widgets().inventoryBtn;
  Chess& piece = *Cell(40).chess;
  GameUtil::PlayInventoryInTipAni(Cell(40));
  harness.Wait(0.25);
  EXPECT_GT(piece.icon.Scale().x, 1.1f);
  EXPECT_GT(button.Scale().x, 1.1f);
  GameUtil::StopMergeTipsAni();
  EXPECT_EQ(piece.icon.Scale(), (Vec2{1, 1}));
  EXPECT_EQ(button.Scale(), (Vec2{1, 1}));
}

TEST_F(BoardHints, TheDragMarkersRememberWhereTheyShow) {
  const engine::Skeleton merge = Part("mergeTargetTipsSpine");
  GameUtil::RefreshMergeTargetTip(true, &Cell(26));
  EXPECT_TRUE(GameUtil::Marks().mergeTargetTipShow);
  EXPECT_EQ(GameUtil::Marks().mergeTarget, &Cell(26));
  EXPECT_LT(Distance(merge.WorldPosition(), Cell(26).Position()), 1);
  EXPECT_EQ(merge.Playing(), "star");
  GameUtil::HideMergeTipsAni();
  EXPECT_FALSE(GameUtil::Marks().mergeTargetTipShow);
  EXPECT_EQ(merge.Playing(), "end");

  const engine::Skeleton tool = Part("mergeToolTipsSpine");
  GameUtil::RefreshToolTargetTip(true, &Cell(40));
  EXPECT_TRUE(tool.Active());
  EXPECT_EQ(GameUtil::Marks().toolTarget, &Cell(40));
  GameUtil::HideToolTipsAni();
  EXPECT_FALSE(tool.Active());
  EXPECT_FALSE(GameUtil::Marks().mergeToolTipShow);
}

TEST_F(BoardHints, SandBreaksReturnToTheirPoolAfterTheirTime) {
  GameUtil::PlaySandBreak(Cell(40).Position());
  GameUtil::PlaySandBreak(Cell(24).Position());
  harness.Wait(0.5);
  EXPECT_EQ(ObjectPool::WaitingCount("SandBreak"), 0);
  harness.Wait(1.5);
  EXPECT_EQ(ObjectPool::WaitingCount("SandBreak"), 2);
  // Warm: a third one takes a waiting copy.
  GameUtil::PlaySandBreak(Cell(26).Position());
  EXPECT_EQ(ObjectPool::WaitingCount("SandBreak"), 1);
}

}  // namespace
}  // namespace core_test
