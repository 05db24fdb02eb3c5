// The treasure hunt: the small board's spiral, rolls and tops of chain; the bubble, merges, producers and milestones
// on a running hunt; the pass's points and claims; and the end that settles the board and takes the window down.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "activities/activity_calls.h"
#include "activities/treasure_hunt/treasure_hunt_board.h"
#include "activities/treasure_hunt/treasure_hunt_week.h"
#include "activities/week_slot.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

// The tests drive the treasure hunt first through its pure rules, then as a running event in a
// started game, and last through its window and the main board. The fixture's calendar puts this
// noon inside a hunt, so the start makes the event's node in the player's save. That node holds
// the board, the queue of finds, the milestone and the pass, and the tests write to it directly
// before they call the hunt's functions. Ending the hunt turns the node into rewards and empties
// it, which the last tests follow across restarts.
const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 2, .day = 2, .hour = 12});

/// A board of 25 cells, empty but for `pieces` {cell, id}.
Json Board(std::initializer_list<std::pair<int, int>> pieces) {
  // A cell is a pair of the piece's id and a producer's use count, and -1 marks it empty. Json
  // values share their content, so filling a const one works and the caller gets the same array.
  const Json slots = Json::Array();
  for (int i = 0; i < TreasureHunt::kCells; ++i) slots.Push(Json::Array({-1, 0}));
  for (const auto& [cell, id] : pieces) slots.Set(cell, Json::Array({id, 0}));
  return slots;
}

TEST(TreasureHuntRules, TheSpiralAroundACellFindsTheFirstFreeCell) {
  struct Case {
    const char* what;
    Json slots;
    int centre;
    int free;
  };
  // One full board serves as the base, and each variant is a clone with one cell freed. Without
  // the clone, freeing a cell would change the base too.
  Json full = Board({});
  for (int i = 0; i < TreasureHunt::kCells; ++i) full.Set(i, Json::Array({1, 0}));
  Json allButCorner = full.Clone();
  allButCorner.Set(24, Json::Array({-1, 0}));
  Json centreOnly = full.Clone();
  centreOnly.Set(12, Json::Array({-1, 0}));
  // The board is five cells wide, so up from 12 is 7 and the walk goes on through 8, 13, 18 and
  // 17. Steps off the board are passed over, not counted as the end: from the corner 0 it still
  // has to reach 24. A result of -1 means that no cell is free.
  const Case cases[] = {
      {"up first", Board({}), 12, 7},
      {"then right", Board({{7, 1}}), 12, 8},
      {"then down twice", Board({{7, 1}, {8, 1}}), 12, 13},
      {"then left twice", Board({{7, 1}, {8, 1}, {13, 1}, {18, 1}}), 12, 17},
      {"off the top, the walk goes right", Board({}), 2, 3},
      {"the far corner of a full board", allButCorner, 0, 24},
      {"never the centre itself", centreOnly, 12, -1},
      {"no centre: the first free cell in order", Board({{0, 1}, {1, 2}}), -1, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(TreasureHunt::GetNearSlot(c.slots, c.centre), c.free) << c.what;
}

TEST(TreasureHuntRules, BonusesProductionsAndTopsOfChain) {
  struct Bonus {
    int level;
    int roll;
    int id;
  };
  // A result of 0 means no bonus. Neighbouring rolls pin the limits: at level 2, 29 still gives a
  // piece and 30 gives none, and at level 3 the bonuses stop between 39 and 40. Level 1 gives
  // nothing even on the lowest roll.
  const Bonus bonuses[] = {{1, 0, 0},     {2, 29, 2200}, {2, 30, 0},    {3, 19, 2200}, {3, 39, 2000},
                           {3, 40, 0},    {4, 59, 2200}, {5, 30, 2001}, {6, 69, 2100}, {7, 79, 2101},
                           {8, 49, 2202}, {8, 89, 2101}, {8, 90, 0},    {8, 99, 0}};
  for (const Bonus& b : bonuses) EXPECT_EQ(TreasureHunt::MergeBonus(b.level, b.roll), b.id) << b.level << "/" << b.roll;
  // A production yields a piece on each roll tried here, up to 99. The pairs 39/40 and 84/85 fix
  // two of the limits between products.
  const std::pair<int, int> made[] = {{39, 2202}, {40, 2002}, {69, 2003}, {84, 2101}, {85, 2102}, {99, 2102}};
  for (const auto& [roll, id] : made) EXPECT_EQ(TreasureHunt::ProducedPiece(roll), id) << roll;
}

// A player in a hunt that began a day ago and has five days left. Fixed balances of 100 energy and
// no coins make any payment visible, and the ASSERTs in SetUp keep a test from running without its
// hunt.
class TreasureHuntRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetClock(kNoon);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    harness.SetDocument("player", "/Energy", Json(100));
    harness.SetDocument("player", "/Coin", Json(0));
    run.Calendar({{.code = "TreasureHunt_1", .startT = kNoon - test::kDay, .endT = kNoon + 5 * test::kDay}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    ASSERT_EQ(Node()["code"].String(), "TreasureHunt_1");
  }

  // The node is looked up on each call because the end of the hunt or another event replaces it.
  // The returned Json shares the save's data, so a Set on it changes the running hunt.
  Json Node() const { return GameData::PlayerData()["WeekActivity"]; }
  void SetBoard(const Json& slots) { Node().Set("slot", slots); }
  // Gives the id only; an empty cell reads as -1.
  int At(int cell) const { return Node()["slot"][cell][0].Int(); }

  test::Harness harness;
  // Holds a reference to the harness, so it has to be declared after it: members are built in this
  // order and destroyed in the reverse one.
  test::FeatureRun run{harness};
};

TEST_F(TreasureHuntRunTest, TheBubblePlacesTheNewestFindFirstAndTheFirstArrivalPaysNothing) {
  EXPECT_EQ(Node()["milestone"].Int(), -1);
  // A new hunt has [0,1,0] queued. Finds are taken from the back and fill the cells from 0 on,
  // here with levels 0, 1 and 0.
  const std::pair<int, int> placed[] = {{0, 0}, {1, 1}, {2, 0}};
  for (const auto& [cell, level] : placed) {
    const std::optional<TreasureHunt::Placed> piece = TreasureHunt::CollectReward();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->cell, cell);
    EXPECT_EQ(At(cell), level);
  }
  EXPECT_FALSE(TreasureHunt::CollectReward()) << "the queue is empty";
  // The milestone is the highest level seen: it rises from -1 to 1, and the later level-0 piece
  // does not lower it.
  EXPECT_EQ(Node()["milestone"].Int(), 1);
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 0);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), 100);

  // A full board keeps the queue as it is.
  Json full = Board({});
  for (int i = 0; i < TreasureHunt::kCells; ++i) full.Set(i, Json::Array({2100, 0}));
  SetBoard(full);
  // The three finds above emptied the queue, so the 2 is now alone in it. It must remain there
  // when no cell can take it, or the find would be lost.
  Node()["reward"].Push(2);
  EXPECT_FALSE(TreasureHunt::CollectReward());
  EXPECT_EQ(Node()["reward"].Dump(), "[2]");
}

TEST_F(TreasureHuntRunTest, MergesClimbTheMilestonesOncePerLevel) {
  const Json milestone = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Milestone"][0];
  const test::SaveMark before = run.Mark();
  // Two separate pairs of level 3 let the same level 4 be reached twice, once as news and once
  // not.
  SetBoard(Board({{0, 3}, {1, 3}, {5, 3}, {6, 3}, {10, 2002}, {11, 2002}, {20, 8}, {21, 8}}));
  TreasureHunt::DragResult merged = TreasureHunt::Drag(0, 1);
  EXPECT_EQ(merged.kind, TreasureHunt::DragResult::Kind::kMerged);
  // The drag runs from the first cell to the second: the source empties and the merged piece
  // stands on the target.
  EXPECT_EQ(At(0), -1);
  EXPECT_EQ(At(1), 4);
  EXPECT_EQ(Node()["milestone"].Int(), 4);
  for (const Json& reward : milestone.Items()) {
    EXPECT_EQ(run.Gained(before, reward["id"].Int()), reward["count"].Int()) << reward.Dump();
  }
  // A second mark separates the two merges, so the first payment cannot hide in the second check.
  const test::SaveMark afterFirst = run.Mark();
  TreasureHunt::Drag(5, 6);
  EXPECT_EQ(At(6), 4);
  for (const Json& reward : milestone.Items()) EXPECT_EQ(run.Gained(afterFirst, reward["id"].Int()), 0);

  // Catalogue pieces merge up their own chain with neither milestone nor bonus; two producers do not merge.
  const Json before2002 = Node()["slot"].Clone();
  EXPECT_EQ(TreasureHunt::Drag(10, 11).kind, TreasureHunt::DragResult::Kind::kMerged);
  EXPECT_EQ(At(11), 2003);
  EXPECT_EQ(Node()["milestone"].Int(), 4);
  EXPECT_EQ(TreasureHunt::Drag(20, 21).kind, TreasureHunt::DragResult::Kind::kBack);
  EXPECT_EQ(At(20), 8);
  EXPECT_EQ(At(21), 8);
}

TEST_F(TreasureHuntRunTest, ADropOnAnotherPieceMovesItAsideOrSwaps) {
  // The two pieces differ, so the drop cannot merge and the piece on the target has to give way.
  SetBoard(Board({{12, 1}, {0, 2}}));
  const TreasureHunt::DragResult aside = TreasureHunt::Drag(0, 12);
  EXPECT_EQ(aside.kind, TreasureHunt::DragResult::Kind::kMovedAside);
  EXPECT_EQ(aside.aside, 7) << "the first free cell of the spiral: up from the target";
  EXPECT_EQ(At(12), 2);
  EXPECT_EQ(At(7), 1);
  EXPECT_EQ(At(0), -1);

  Json full = Board({});
  // The ids alternate, so cells 0 and 1 hold 2000 and 2100 and cannot merge. With no free cell for
  // moving aside, the two pieces change places.
  for (int i = 0; i < TreasureHunt::kCells; ++i) full.Set(i, Json::Array({i % 2 ? 2100 : 2000, 0}));
  SetBoard(full);
  EXPECT_EQ(TreasureHunt::Drag(0, 1).kind, TreasureHunt::DragResult::Kind::kSwapped);
  EXPECT_EQ(At(0), 2100);
  EXPECT_EQ(At(1), 2000);
}

TEST_F(TreasureHuntRunTest, AProducerGivesTenPiecesAndAFullBoardCountsNoUse) {
  SetBoard(Board({{12, 8}}));
  for (int made = 1; made <= TreasureHunt::kProducerUses; ++made) {
    // Each product is collected, so the board keeps room.
    const std::optional<TreasureHunt::Produced> piece = TreasureHunt::Produce(12);
    ASSERT_TRUE(piece) << made;
    // Only the last use reports the producer as spent; its cell is then empty, as checked after
    // the loop.
    EXPECT_EQ(piece->spent, made == TreasureHunt::kProducerUses);
    // The product is collected from the cell where it landed, which Produce reports.
    EXPECT_TRUE(TreasureHunt::CollectCurrency(piece->piece.cell));
  }
  EXPECT_EQ(At(12), -1);

  Json full = Board({});
  for (int i = 0; i < TreasureHunt::kCells; ++i) full.Set(i, Json::Array({2100, 0}));
  // A producer with 4 uses behind it. A production that finds no room must leave that count at 4,
  // or the player would lose a use for nothing.
  full.Set(3, Json::Array({8, 4}));
  SetBoard(full);
  EXPECT_FALSE(TreasureHunt::Produce(3));
  EXPECT_EQ(Node()["slot"][3][1].Int(), 4);
}

TEST_F(TreasureHuntRunTest, DropsFeedTheQueueAndClimbEveryRankTheyPass) {
  const Json ranks = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"];
  GameData::GetTreasureHuntCurrency(2);
  // The level-2 find goes to the back of the starting queue [0,1,0], and it brings 3 pass points.
  EXPECT_EQ(Node()["reward"].Dump(), "[0,1,0,2]");
  EXPECT_EQ(Node()["pass"]["point"].Int(), 3);
  const int twoRanks = ranks[0]["point"].Int() + ranks[1]["point"].Int();
  // The points come on top of the 3 already there. The cost of each rank is taken off as it is
  // passed, so two ranks are climbed in one call and the same 3 remain.
  GameData::GetTreasureHuntPoint(twoRanks);
  EXPECT_EQ(Node()["pass"]["step"].Int(), 2);
  EXPECT_EQ(Node()["pass"]["point"].Int(), 3);
  EXPECT_TRUE(TreasureHunt::PassUpgrade());
  // A widget refresh that comes after the node has gone to another event does nothing.
  WeekSlot::Put(Json::Object({{"code", "Floor_1"}, {"step", 0}}));
  // Nothing is asserted after this wait; it gives a refresh still pending the time to run against
  // the other event's node.
  harness.Wait(2);
}

TEST_F(TreasureHuntRunTest, WritersLeaveAnotherEventsNodeAlone) {
  // This node has a reward list of its own, so finding that field is not enough: a writer has to
  // know the event by its code.
  WeekSlot::Put(Json::Object({{"code", "Floor_1"}, {"step", 0}, {"reward", Json::Array()}}));
  const std::string before = Node().Dump();
  GameData::GetTreasureHuntCurrency(1);
  GameData::ChangeTreasureHuntChess(0, 3);
  GameData::UnlockTreasureHuntChess(4);
  GameData::ReceiveTreasureHuntPassReward(0, 0);
  GameData::ReceiveAllTreasureHuntReward();
  EXPECT_FALSE(TreasureHunt::CollectReward());
  EXPECT_EQ(Node().Dump(), before);
}

TEST_F(TreasureHuntRunTest, TheEndPaysUnclaimedRanksAndTheBoardButNotTheQueue) {
  test::CloseStartWindows(harness);
  const Json ranks = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"];
  // These two checks fix what the sums below rely on: the free line of rank 0 pays coins and that
  // of rank 1 pays energy. The second entry of a rank's rewards is its paid line.
  ASSERT_EQ(ranks[0]["reward"][0]["id"].Int(), RewardId::kCoin);
  ASSERT_EQ(ranks[1]["reward"][0]["id"].Int(), RewardId::kEnergy);
  const int paidPiece = ranks[1]["reward"][1]["id"].Int();
  // Ranks 0 and 1 are now reached. ClaimPassReward takes the rank and then the line, 0 for free
  // and 1 for paid.
  Node()["pass"].Set("step", 2);
  ASSERT_TRUE(TreasureHunt::ClaimPassReward(0, 0));
  EXPECT_FALSE(TreasureHunt::ClaimPassReward(0, 0)) << "a claim is recorded before it pays";
  EXPECT_FALSE(TreasureHunt::ClaimPassReward(1, 1)) << "the paid line is not bought";
  SetBoard(Board({{0, 8}, {4, 8}, {7, 2003}}));
  Node()["reward"].Push(2);
  GameData::SavePlayer();
  harness.Wait(1);

  // Marked after the claim of rank 0, so its coins are not part of what the end pays.
  const test::SaveMark before = run.Mark();
  UIManager::SetTreasureHuntActive(false);
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["WeekActivity"].Dump(), "{}");
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 0) << "the claimed rank is not paid again";
  // The two producers give 2 energy each, hence the 4. Finds left in the queue add nothing to it,
  // although four are waiting.
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), ranks[1]["reward"][0]["count"].Int() + 4)
      << "the unclaimed rank, and 2 for each hunt piece on the board";
  // The catalogue piece is handed over as itself and not turned into energy.
  EXPECT_EQ(run.Gained(before, 2003), 1);
  EXPECT_EQ(run.Gained(before, paidPiece), 0) << "the paid line was not bought";
  // Settled once: a second end pays nothing more.
  const test::SaveMark after = run.Mark();
  UIManager::SetTreasureHuntActive(false);
  harness.Wait(1);
  EXPECT_EQ(run.Gained(after, 2003), 0);
  EXPECT_EQ(run.Gained(after, RewardId::kEnergy), 0);
}

TEST_F(TreasureHuntRunTest, TheEndTakesDownTheWindowAndItsButtonsAndTellsItIsOver) {
  test::CloseStartWindows(harness);
  PopManager::PopWindowImmediate("TreasureHuntWindow");
  harness.Wait(1);
  harness.Tap("TreasureHuntWindow/bubble");
  harness.Wait(2);
  EXPECT_EQ(At(0), 0);
  // Asks for the window once more while it is open, so the end has a waiting entry to remove
  // besides the open window.
  PopManager::PopWindow("TreasureHuntWindow");
  UIManager::SetTreasureHuntActive(false);
  // Checked with no wait in between: the window and its queue entry are gone when the call
  // returns.
  EXPECT_FALSE(UIManager::FindWindow("TreasureHuntWindow") && UIManager::IsWindowOpen("TreasureHuntWindow"));
  const std::vector<std::string> pending = PopManager::PendingWindows();
  EXPECT_EQ(std::count(pending.begin(), pending.end(), "TreasureHuntWindow"), 0);
  // The notice may be waiting or already showing. Adding both gives exactly 1, which also rules
  // out a second notice.
  EXPECT_EQ(std::count(pending.begin(), pending.end(), "TreasureHuntNoticeWindow") +
                (PopManager::CurrentWindow() == "TreasureHuntNoticeWindow" ? 1 : 0),
            1);
  const engine::Button entry = ui::SideEntryButton("treasureHuntBtn");
  // The button may be missing or merely inactive; both count as gone.
  EXPECT_FALSE(entry && entry.Active());
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
  // The notice tells of the end, whether its flag comes as a flag or as 1.
  for (const std::any& ended : {std::any(true), std::any(1)}) {
    PopManager::PopWindowImmediate("TreasureHuntNoticeWindow", {ended});
    harness.Wait(1);
    const engine::Node notice = UIManager::FindWindow("TreasureHuntNoticeWindow")->Root();
    EXPECT_EQ(notice.Find("treasureHuntNoticeStartTxt").GetString("text"), "继续");
    harness.Tap("TreasureHuntNoticeWindow/treasureHuntNoticeStartBtn");
    harness.Wait(1);
  }
}

}  // namespace

namespace {

TEST_F(TreasureHuntRunTest, TheWindowMergesByDragAndProducesBySecondTap) {
  test::CloseStartWindows(harness);
  SetBoard(Board({{0, 2}, {2, 2}, {12, 8}}));
  // With the milestone already at 8, the merge to level 3 reaches nothing new and pays no
  // milestone reward.
  Node().Set("milestone", 8);
  PopManager::PopWindowImmediate("TreasureHuntWindow");
  harness.Wait(1);
  harness.Drag("TreasureHuntWindow/huntCell0", "TreasureHuntWindow/huntCell2");
  harness.Wait(1);
  EXPECT_EQ(At(0), -1);
  EXPECT_EQ(At(2), 3);
  // The first tap only selects the producer. The second one produces, so the use count ends at 1
  // and not 2.
  harness.Tap("TreasureHuntWindow/huntCell12");
  harness.Tap("TreasureHuntWindow/huntCell12");
  harness.Wait(1);
  EXPECT_EQ(Node()["slot"][12][1].Int(), 1);
  // The hunt's own pieces have small level numbers, while the products are catalogue ids in the
  // thousands. A value above 100 therefore tells a product from a hunt piece.
  EXPECT_GT(At(7), 100) << "the product lands above the producer";
}

}  // namespace

namespace {

TEST_F(TreasureHuntRunTest, ThePassBoughtLaterOpensTheRanksAlreadyReached) {
  test::CloseStartWindows(harness);
  // Three ranks are reached before the purchase: three free rewards are open, and the paid line
  // refuses its claim.
  Node()["pass"].Set("step", 3);
  PopManager::PopWindowImmediate("TreasureHuntWindow");
  harness.Wait(1);
  EXPECT_FALSE(TreasureHunt::ClaimPassReward(0, 1));
  EXPECT_EQ(TreasureHunt::UnclaimedPassRewards(), 3);
  // The purchase arrives as an ordinary reward with id 3615. It opens the paid line for the ranks
  // already reached too, so the count goes from 3 to 3 × 2 = 6.
  GameData::AddReward(Json::Parse(R"([{"id":3615,"count":1}])"), "", GameData::kGrantSource);
  harness.Wait(1);
  EXPECT_TRUE(Node()["pass"]["unlock"].Bool());
  EXPECT_EQ(TreasureHunt::UnclaimedPassRewards(), 6);
  const engine::Node window = UIManager::FindWindow("TreasureHuntWindow")->Root();
  // The window was open during the purchase, so it must have refreshed itself.
  EXPECT_FALSE(window.Find("treasureHuntUnlockBtn").Active());
  // The row's claim button records, pays and shows its check.
  harness.Tap("TreasureHuntWindow/treasureHuntPassBtn");
  harness.Wait(1);
  const int64_t coins = GameData::PlayerData()["Coin"].Int();
  harness.Tap("TreasureHuntWindow/receiveBtn");
  harness.Wait(1);
  // The claim sets bit 0 in the free line's mask, for rank 0, and one of the six open rewards is
  // gone.
  EXPECT_EQ(Node()["pass"]["receive"][0].Int(), 1);
  EXPECT_GT(GameData::PlayerData()["Coin"].Int(), coins);
  EXPECT_EQ(TreasureHunt::UnclaimedPassRewards(), 5);
}

}  // namespace

namespace {

TEST_F(TreasureHuntRunTest, APaidProductionOnTheBoardFindsAPieceAndItsPoints) {
  // At 100 percent a drop is certain, so the test does not depend on chance.
  TreasureHuntWeek::Tune().dropPercent = 100;
  const int producer = 31;
  // The producer is written straight into the main board, which is a different one from the hunt's
  // board of 25 cells.
  GameData::ChessBoard()["Slot"].Set(
      producer, Json::Object({{"id", 3}, {"mask", 0}, {"cdT", 0}, {"total", 0}, {"round", 0}, {"pt", false}}));
  GameData::SaveBoard();
  test::CloseStartWindows(harness);
  harness.Tap("enterCookBtn");
  harness.Wait(3);
  test::CloseStartWindows(harness);
  // The first tap selects the cell and the second produces, as on the hunt's own board.
  harness.Tap("cell:" + std::to_string(producer));
  harness.Tap("cell:" + std::to_string(producer));
  harness.Wait(2);
  // The tuning is shared state that outlives this test, so the value is put back before the
  // checks.
  TreasureHuntWeek::Tune().dropPercent = 6;
  // The new find stands behind the three that the hunt started with.
  EXPECT_EQ(Node()["reward"].Dump(), "[0,1,0,0]") << "no boost: a level-0 find";
  EXPECT_EQ(Node()["pass"]["point"].Int(), 1);
}

}  // namespace
namespace {

TEST_F(TreasureHuntRunTest, AKillRightAfterTheEndKeepsItPaidOnce) {
  test::CloseStartWindows(harness);
  SetBoard(Board({{7, 2003}}));
  // Saved and given time before the mark, so the restart below has this board to come back to.
  GameData::SavePlayer();
  harness.Wait(1);
  const test::SaveMark before = run.Mark();
  // Killed within the frame of the end: the emptied node and the grants go together, so neither stays.
  UIManager::SetTreasureHuntActive(false);
  // No wait stands between the end and the stop, so the save still has the hunt as it was: the
  // piece is back in cell 7 and nothing was paid.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_EQ(run.Gained(before, 2003), 0);
  EXPECT_EQ(Node()["slot"][7][0].Int(), 2003);
  // Killed a frame after: both stay, and the calendar's hunt starts again on a new node.
  UIManager::SetTreasureHuntActive(false);
  // This short wait is the only difference from the first kill. It lets the emptied node and the
  // grant reach the save together.
  harness.Wait(0.1);
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  // The mark dates from before both ends, so a total of 1 shows that the two of them paid the
  // piece a single time.
  EXPECT_EQ(run.Gained(before, 2003), 1);
  EXPECT_EQ(Node()["slot"][7][0].Int(), -1);
}

}  // namespace
