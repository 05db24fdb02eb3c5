// Merges, the sand they break, their rewards, and the tools.
#include <algorithm>

#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/save/game_data.h"

namespace board_test {
namespace {

class MergeTest : public BoardTest {
 protected:
  static bool Played(const std::vector<std::string>& sounds, const std::string& key) {
    return std::count(sounds.begin(), sounds.end(), key) > 0;
  }
};

TEST_F(MergeTest, AMergeUncoversTheSandBesideItsTargetOnce) {
  // Sand lies left of, below and above cell 24, where the drag starts. None of it adjoins the
  // target 25, whose neighbours are 24, 26, 18 and 32, so a merge that broke sand round its source
  // would fail here.
  StartBoard({{23, Piece(100, 2)}, {24, Piece(101)}, {25, Piece(101)}, {31, Piece(100, 2)}, {17, Piece(100, 2)}});
  Sounds();
  Drag(24, 25);
  // The target's left neighbour is the dragged piece's emptied cell; right (26) is empty; up (18) is empty.
  EXPECT_EQ(Record(31)["mask"].Int(), 2) << "a diagonal neighbour stays under sand";
  EXPECT_EQ(Record(17)["mask"].Int(), 2);
  harness.Stop();

  // Now the target 25 has sand on its left (24) and below it (32), while 33 touches it only at a
  // corner.
  StartBoard({{24, Piece(100, 2)}, {32, Piece(100, 2)}, {26, Piece(101)}, {25, Piece(101)}, {33, Piece(100, 2)}});
  Sounds();
  Drag(26, 25);
  // Sand comes off in steps: the mask falls from 2 to 1, which leaves the piece visible but still
  // locked.
  EXPECT_EQ(Record(24)["mask"].Int(), 1);
  EXPECT_EQ(Record(32)["mask"].Int(), 1);
  EXPECT_EQ(Record(33)["mask"].Int(), 2);
  EXPECT_TRUE(Cell(24).isLocked());
  EXPECT_TRUE(Cell(24).chess->halfMask.Active());
  const std::vector<std::string> sounds = Sounds();
  // Two cells are uncovered by this merge, yet the sound plays once for both.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxSandBreak"), 1);
  ExpectConsistent();
}

TEST_F(MergeTest, AMergeMarksItsPiecesForTheOrdersAndLightsTheGoodsOfAnOrderItCompletes) {
  // The goods are captured by value, since the returned function runs after this call has ended
  // and its parameter is gone.
  const auto orders = [](std::vector<Json> goods) {
    return [goods](test::Harness& harness) {
      // All eight order slots are written, those past the given goods with an empty list, so that
      // no other order can want a piece of the test.
      for (int slot = 0; slot < 8; ++slot) {
        harness.SetDocument("board", "/Order/" + std::to_string(slot) + "/goods",
                            slot < static_cast<int>(goods.size()) ? goods[slot] : Json::Array());
      }
    };
  };
  // The new level is wanted by an order that still waits for another good: only the merge's cells change.
  StartBoard({{24, Piece(100)}, {25, Piece(100)}}, orders({Json::Array({101, 1700})}));
  harness.Wait(1);
  // The order wants 101 and 1700, so a piece of 100 has no mark until the merge turns it into 101.
  EXPECT_FALSE(Cell(25).chess->check.Active());
  Drag(24, 25);
  harness.Wait(1);
  EXPECT_TRUE(Cell(25).chess->check.Active()) << "the new level is wanted";
  // No 1700 is on the board, so the order cannot be served: the piece is marked as wanted but does
  // not glow.
  EXPECT_EQ(Cell(25).orderComplete.Opacity(), 0);
  ExpectConsistent();
  harness.Stop();

  // The merge completes an order whose other good stands in a cell that the merge does not touch.
  StartBoard({{24, Piece(100)}, {25, Piece(100)}, {0, Piece(1700)}, {10, Piece(100)}},
             orders({Json::Array({101, 1700}), Json::Array({100})}));
  harness.Wait(1);
  // 1700 is wanted from the start and bears its mark, but the glow waits until 101 exists too.
  EXPECT_EQ(Cell(0).orderComplete.Opacity(), 0);
  EXPECT_TRUE(Cell(0).chess->check.Active());
  Drag(24, 25);
  harness.Wait(1);
  EXPECT_EQ(Cell(0).orderComplete.Opacity(), 1) << "the untouched cell glows once its order can be served";
  EXPECT_EQ(Cell(25).orderComplete.Opacity(), 1);
  // The merge used up two pieces of 100; the third keeps its mark because the second order asks
  // for that id.
  EXPECT_TRUE(Cell(10).chess->check.Active()) << "another piece of the merged level is still wanted";
  ExpectConsistent();
}

// A dragged piece loses its glow while it is held; one that the drop sends back gets it again, whatever sent it back.
TEST_F(MergeTest, APieceThatADropSendsBackGlowsAgainForItsOrder) {
  const int top = 111;  // The flour chain's last level.
  StartBoard({{24, Piece(top)}, {25, Piece(top)}},
             [top](test::Harness& harness) { harness.SetDocument("board", "/Order/0/goods", Json::Array({top})); });
  harness.Wait(1);
  // Guards the premise: if the chain went on past this id, the drop would merge the two pieces and
  // send nothing back.
  ASSERT_TRUE(Cell(24).isMaxId());
  ASSERT_EQ(Cell(24).orderComplete.Opacity(), 1);
  Drag(24, 25);
  harness.Wait(1);
  EXPECT_EQ(Cell(24).id(), top) << "two pieces of the chain's last level do not merge";
  EXPECT_EQ(Cell(24).orderComplete.Opacity(), 1);
  EXPECT_EQ(Cell(25).orderComplete.Opacity(), 1);
}

TEST_F(MergeTest, TheMergeSoundRisesWithTheNewLevel) {
  struct Case {
    int id;
    const char* sound;
  };
  // The sound's number is the new level counted from one: 100 becomes 101, the second level, and
  // 103 becomes 104, the fifth. It stops at 9, so 109, which becomes 110, the eleventh level,
  // sounds like 107 does.
  for (const Case& c :
       {Case{100, "SfxMergelv2"}, Case{103, "SfxMergelv5"}, Case{107, "SfxMergelv9"}, Case{109, "SfxMergelv9"}}) {
    StartBoard({{24, Piece(c.id)}, {25, Piece(c.id)}});
    Sounds();
    Drag(24, 25);
    EXPECT_TRUE(Played(Sounds(), c.sound)) << c.id;
    harness.Stop();
  }
}

TEST_F(MergeTest, AMergeIntoTheEighthLevelLeavesACoin) {
  StartBoard({{24, Piece(106)}, {25, Piece(106)}});
  Drag(24, 25);
  // The chain starts at 100, so 107 is its eighth piece.
  EXPECT_EQ(IdAt(25), 107);
  EXPECT_EQ(IdAt(18), 2000) << "on the first free cell of the spiral round the target";
  ExpectConsistent();
}

TEST_F(MergeTest, ToolsSplitCopyAndRaiseOnlyWhatTheyMay) {
  // Levels in the case names count from zero, so 107 is level 7 here. A tool that works is spent:
  // 24 ends empty, and a split or a copy puts its second piece on 18. A tool that may not work on
  // its target acts as any different piece does: it takes cell 25 and pushes the target to 18.
  struct Case {
    const char* name;
    int tool;
    int target;
    std::map<int, int> after;  // slot -> id
  };
  // The tool is dragged from 24 onto 25; 18 is the first free cell round the target.
  const Case cases[] = {
      {"scissors of level 1 split a level-7 product", 4101, 107, {{24, -1}, {25, 106}, {18, 106}}},
      {"scissors of level 1 do not split level 0: a push", 4101, 100, {{24, -1}, {25, 4101}, {18, 100}}},
      {"scissors of level 0 stop at level 4", 4100, 105, {{24, -1}, {25, 4100}, {18, 105}}},
      {"pliers split a producer", 4200, 4, {{24, -1}, {25, 3}, {18, 3}}},
      {"pliers leave products alone", 4200, 102, {{24, -1}, {25, 4200}, {18, 102}}},
      {"a camera of level 0 copies level 3", 4300, 103, {{24, -1}, {25, 103}, {18, 103}}},
      {"a camera of level 0 does not copy level 4", 4300, 104, {{24, -1}, {25, 4300}, {18, 104}}},
      {"a camera does not copy a dog", 4302, 1500, {{24, -1}, {25, 4302}, {18, 1500}}},
      {"a wand raises a product", 4400, 102, {{24, -1}, {25, 103}, {18, -1}}},
      {"a wand does not raise the top of a chain", 4402, 1708, {{24, -1}, {25, 4402}, {18, 1708}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a fresh board, so 18 is free again and the second or pushed piece has a
    // known place.
    StartBoard({{24, Piece(c.tool)}, {25, Piece(c.target)}});
    Drag(24, 25);
    for (const auto& [slot, id] : c.after) EXPECT_EQ(IdAt(slot), id) << "cell " << slot;
    ExpectConsistent();
    harness.Stop();
  }
}

TEST_F(MergeTest, ABubbleMovesButNeverMerges) {
  // The third argument is what makes the piece in 24 a bubble. All three pieces share one id, so
  // ordinary ones would merge in both drags.
  StartBoard({{24, Piece(102, 0, 1803967200 - 5)}, {25, Piece(102)}, {26, Piece(102, 1)}});
  ASSERT_TRUE(Cell(24).isBubble());
  // An ordinary equal piece would merge into the locked one and free it; the bubble is sent back
  // instead.
  Drag(24, 26);
  EXPECT_EQ(IdAt(24), 102) << "back from a locked piece";
  EXPECT_TRUE(Cell(24).isBubble());
  Drag(24, 25);
  EXPECT_EQ(IdAt(25), 102);
  // Both pieces are 102, so the ids alone cannot tell which one lies where; the bubble flag does.
  EXPECT_TRUE(Cell(25).isBubble()) << "the bubble took the cell and pushed the piece aside";
  EXPECT_EQ(IdAt(18), 102);
  ExpectConsistent();
}

TEST_F(MergeTest, TheCollectionBookKeepsTheHighestLevelOfEachChain) {
  StartBoard({{24, Piece(103)}, {25, Piece(103)}});
  Drag(24, 25);
  // Two pieces of 103 make 104, which the book records as level 4, counted from zero.
  EXPECT_EQ(GameData::PlayerData()["Unlock"][1][0].Int(), 4);
}

}  // namespace
}  // namespace board_test
