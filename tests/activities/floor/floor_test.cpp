// The floor tower: points that climb floors, the claims of the three lines, the packs that open the paid lines (pack 0
// line 1, pack 1 line 2), the settlement at the week's end that takes the tower's buttons, bubble and window with it;
// and the reward bubble that it shares with the hamburger week: its rounds, its piece roll and its glide.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "activities/activity_calls.h"
#include "activities/floor/floor_reward.h"
#include "activities/floor/floor_week.h"
#include "activities/floor/floor_widget.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "board/slot.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/scene/widgets.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

// Drives the floor week through a game started on a prepared save. The fixture writes a week node
// into a new save, starts the game inside a matching calendar span counted from kNoon, and the
// tests then act through GameData calls, window openings or taps. Results are read back from the
// saved node, the windows and the rewards gained since a mark, which are compared with sums taken
// from the floor table itself. The piece roll and the glide are checked without a running game.
const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 2, .day = 2, .hour = 12});
// The floor table: floors of 20, 30, 40, 50, 65, 80, 100, 120, 150, 180, 220 and 260 points; rounds of 30, 40, 50,
// 60, 80 and 100.
constexpr int kFloors = 12;

std::string FloorNode(int step, int point, const char* unlock = "[false,false]", const char* receive = "[0,0,0]",
                      const char* reward = R"({"progress":0,"total":0,"round":0})") {
  return fmt::format(R"({{"code":"Floor_3","step":{},"point":{},"reward":{},"unlock":{},"receive":{}}})", step, point,
                     reward, unlock, receive);
}

// Each test calls Begin once before it acts; a test that loops over whole runs must stop the
// harness before the next Begin.
class FloorRunTest : public ::testing::Test {
 protected:
  // The clock, save and calendar are set before Start, so the game comes up with the week already
  // running and the given node in place. With `board` set it also enters the board, which the
  // bubble tests need. It returns void because ASSERT_TRUE can only be used in such a function.
  void Begin(const std::string& node, bool board = false) {
    harness.SetClock(kNoon);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    // Above the limit, so that no energy refills while the player is away.
    harness.SetDocument("player", "/Energy", Json(500));
    harness.SetDocument("player", "/WeekActivity", Json::Parse(node));
    // The span runs from a day before kNoon to five days after it, so a return at six days lies
    // past the end. The code must be the one in the node.
    run.Calendar({{.code = "Floor_3", .startT = kNoon - test::kDay, .endT = kNoon + 5 * test::kDay}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
    if (board) {
      harness.Tap("enterCookBtn");
      harness.Wait(2);
    }
  }

  Json Node() const { return GameData::PlayerData()["WeekActivity"]; }
  /// What the save's reward ids gained since `from`, of every reward that the table lists.
  std::map<int, int64_t> Gains(const test::SaveMark& from) const {
    // Keyed by id, so a reward that several floors pay is measured once and not added up per
    // floor.
    std::map<int, int64_t> gains;
    for (const Json& floor : FloorWeek::Table()["Step"].Items()) {
      for (const Json& reward : floor["reward"].Items())
        gains[reward["id"].Int()] = run.Gained(from, reward["id"].Int());
    }
    return gains;
  }
  /// What the given floors and lines pay, by reward id.
  static std::map<int, int64_t> Due(int floors, int lines, std::initializer_list<std::pair<int, int>> claimed = {}) {
    std::map<int, int64_t> due;
    const Json steps = FloorWeek::Table()["Step"];
    for (const Json& floor : steps.Items()) {
      // Every listed id gets an entry, even at zero, so the result has the same keys as Gains and
      // the two maps can be compared whole. Due(0, 0) thus means that nothing at all was gained.
      for (const Json& reward : floor["reward"].Items()) due[reward["id"].Int()] = 0;
    }
    for (int floor = 0; floor < floors; ++floor) {
      for (int line = 0; line < lines; ++line) {
        bool skip = false;
        // `claimed` lists floor and line pairs, both counted from 0, that are left out of the sum.
        for (const auto& [f, l] : claimed) skip = skip || (f == floor && l == line);
        if (skip) continue;
        const Json reward = steps[floor]["reward"][line];
        due[reward["id"].Int()] += reward["count"].Int();
      }
    }
    return due;
  }

  // Must stay declared before `run`, which is initialised with it.
  test::Harness harness;
  test::FeatureRun run{harness};
};

// Each floor takes its own cost from the points and the rest carries over: 95 points from the
// bottom pay 20, 30 and 40 and leave 5 on step 3. From step 11, 250 + 30 covers the last cost of
// 260 and leaves 20. The bubble's progress takes the whole gain, whatever the floors use up.
TEST_F(FloorRunTest, PointsClimbEveryFloorTheyCoverAndFillTheBubble) {
  struct Case {
    const char* what;
    int step, point, gained;
    int stepAfter, pointAfter;
  };
  const Case cases[] = {
      {"within a floor", 0, 5, 10, 0, 15},
      {"exactly one floor", 0, 5, 15, 1, 0},
      {"three floors at once, the rest kept", 0, 0, 95, 3, 5},
      {"the last floor reached: points only gather", kFloors, 40, 300, kFloors, 340},
      {"climbing to the top and beyond", kFloors - 1, 250, 30, kFloors, 20},
  };
  Begin(FloorNode(0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new node for each case also puts the progress back to 0, so it can be compared with this
    // gain alone.
    GameData::PlayerData().Set("WeekActivity", Json::Parse(FloorNode(c.step, c.point)));
    GameData::GetFloorPoint(c.gained);
    EXPECT_EQ(harness.Get("player", "/WeekActivity/step").Int(), c.stepAfter);
    EXPECT_EQ(harness.Get("player", "/WeekActivity/point").Int(), c.pointAfter);
    EXPECT_EQ(harness.Get("player", "/WeekActivity/reward/progress").Int(), c.gained);
  }
}

TEST_F(FloorRunTest, FloorPointsGoOnlyIntoTheFloorsOwnNode) {
  Begin(FloorNode(0, 0));
  const Json hamburger = Json::Parse(R"({"code":"Hamburger_1","step":0,"point":3,
      "reward":{"progress":3,"total":0,"round":0},"exchange":0})");
  // The save gets a clone, so that a wrong write to the node could not change the expected value
  // along with it.
  GameData::PlayerData().Set("WeekActivity", hamburger.Clone());
  GameData::GetFloorPoint(50);
  harness.Wait(2.5);  // the widget's late refresh finds no floor node and draws nothing
  EXPECT_EQ(Node().Dump(), hamburger.Dump());
}

TEST_F(FloorRunTest, AClaimIsPaidOnceOnlyOnAReachedFloorOfAnOpenLine) {
  // Step 3 means that floor indexes 0, 1 and 2 are reached, so index 3 is the first one that must
  // be refused.
  Begin(FloorNode(3, 0, "[true,false]"));
  const test::SaveMark before = run.Mark();
  struct Case {
    const char* what;
    int floor, line;
    bool paid;
  };
  // The order matters, since all the cases act on one save: the second is refused only because the
  // first was paid.
  const Case cases[] = {
      {"free line", 0, 0, true},       {"the same again", 0, 0, false},    {"line 1, opened by pack 0", 2, 1, true},
      {"line 2 is shut", 2, 2, false}, {"floor not reached", 3, 0, false}, {"no such line", 0, 3, false}};
  for (const Case& c : cases) EXPECT_EQ(GameData::ReceiveFloorReward(c.floor, c.line), c.paid) << c.what;
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/receive").Dump(), "[1,4,0]");
  EXPECT_EQ(Gains(before), Due(3, 2, {{0, 1}, {1, 0}, {1, 1}, {2, 0}}));
}

TEST_F(FloorRunTest, EachPackOpensItsOwnLine) {
  Begin(FloorNode(2, 0));
  // The pack button's order is the line's: button 0 sells 1005, which grants 3613 and opens line 1.
  ASSERT_NE(GameConfig::FindGoods(GoodsId::kFloorLine0), nullptr);
  GameData::AddReward(Json::Parse(R"([{"id":3613,"count":1}])"), "", GameData::kGrantSource);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/unlock").Dump(), "[true,false]");
  GameData::AddReward(Json::Parse(R"([{"id":3612,"count":1}])"), "", GameData::kGrantSource);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/unlock").Dump(), "[true,true]");
}

TEST_F(FloorRunTest, APackBoughtAfterFiveFloorsShowsItsClaimsOnAllFiveRows) {
  Begin(FloorNode(5, 0));
  harness.Open("FloorPage");
  harness.Wait(1);
  // Counts only the buttons that are shown, since hidden ones can be in the rows too. The window
  // is looked up anew on every call.
  const auto shown = [](const char* name) {
    int count = 0;
    for (const engine::Node& button : UIManager::FindWindow("FloorPage")->Root().FindAll(name)) {
      count += button.Shown() ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(shown("receiveBtn"), 5) << "the free line of floors 1 to 5";
  EXPECT_EQ(shown("floorUnlockBtn"), 2);
  // No wait follows the grant, so the open window must have refreshed its rows by the time the
  // call returns.
  GameData::AddReward(Json::Parse(R"([{"id":3612,"count":1}])"), "", GameData::kGrantSource);
  EXPECT_EQ(shown("receiveBtn"), 10) << "and now line 2";
  EXPECT_EQ(shown("floorUnlockBtn"), 1);
  // A claim from the window marks its row at once.
  harness.Tap("FloorPage/receiveBtn");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/receive").Dump(), "[16,0,0]") << "the top row reached is floor 5";
}

// With all lines open, four floors hold twelve rewards and eleven are paid, as one was claimed
// before. The 7 points gathered towards the fifth floor pay nothing.
TEST_F(FloorRunTest, TheEndPaysEveryOpenLineOfEveryFloorReachedOnce) {
  struct Case {
    const char* unlock;
    int lines;
  };
  const Case cases[] = {{"[false,false]", 1}, {"[true,false]", 2}, {"[true,true]", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlock);
    // Floor 0's free reward claimed already.
    Begin(FloorNode(4, 7, c.unlock, "[1,0,0]"));
    // The tower open, and another opening waiting behind it.
    harness.Open("FloorPage");
    harness.Wait(1);
    PopManager::PopWindow("FloorPage");
    // Marked after the windows are set up and just before the end, so that only the settlement is
    // measured.
    const test::SaveMark before = run.Mark();
    UIManager::SetFloorActive(false);
    harness.Wait(1);
    EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
    EXPECT_EQ(UIManager::FindWindow("FloorPage"), nullptr);
    for (const std::string& name : PopManager::PendingWindows()) EXPECT_NE(name, "FloorPage");
    EXPECT_EQ(Gains(before), Due(4, c.lines, {{0, 0}}));
    const test::SaveMark after = run.Mark();
    // The first end left an empty node, so a second one has nothing to settle.
    UIManager::SetFloorActive(false);
    harness.Wait(1);
    EXPECT_EQ(Gains(after), Due(0, 0)) << "settled once";
    harness.Stop();
  }
}

// Here the end comes from the calendar while the player is away, not from a direct SetFloorActive
// call, and must leave the screen free for input.
TEST_F(FloorRunTest, TheWeeksEndTakesTheTowerItsButtonsAndItsBubbleAway) {
  Begin(FloorNode(4, 7, "[true,false]"), true);
  ASSERT_TRUE(ui::SideEntryShown("floorBtn"));
  ASSERT_TRUE(FloorRewards::Bubble(FloorWidget::kName, FloorWidget::kBubble).Shown());
  run.Calendar({});
  ASSERT_TRUE(run.ComeBackAt(kNoon + 6 * test::kDay));
  EXPECT_EQ(harness.Get("player", "/WeekActivity").Dump(), "{}");
  EXPECT_FALSE(ui::SideEntryShown("floorBtn"));
  EXPECT_FALSE(EventBar::Widget(FloorWidget::kName).Active());
  EXPECT_FALSE(FloorRewards::Bubble(FloorWidget::kName, FloorWidget::kBubble).Active());
  EXPECT_EQ(UIManager::FindWindow("FloorPage"), nullptr);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
}

// ---- The bubble ----

TEST(FloorBubbleRoll, EachRollPaysItsShare) {
  const std::pair<int, int> cases[] = {{0, 5600},  {29, 5600}, {30, 5601}, {54, 5601}, {55, 5602}, {64, 5602},
                                       {65, 2000}, {79, 2000}, {80, 2001}, {85, 2001}, {86, 2002}, {91, 2002},
                                       {92, 2100}, {96, 2100}, {97, 2101}, {99, 2101}};
  for (const auto& [roll, piece] : cases) EXPECT_EQ(FloorRewards::PieceOfRoll(roll), piece) << roll;
}

// The start lies 50 from both the right and the top edge and heads for that corner, so both edges
// are met before the bubble slows to rest.
TEST(FloorBubbleGlide, AFlingIntoACornerBouncesOffBothEdgesAndRestsInside) {
  const engine::Rect area{{0, 0}, {400, 600}};
  FloorRewards::Glide glide{.at = {350, 550}, .dir = {120, 160}, .speed = 0.5f};
  int frames = 0;
  int bouncesX = 0;
  int bouncesY = 0;
  // The frame limit ends the loop if the glide never stops, and the check after it then fails.
  while (glide.Moving() && frames < 1000) {
    const Vec2 dir = glide.dir;
    glide.Step(area);
    ++frames;
    // A bounce is seen as a change in that component of the direction during one step.
    bouncesX += dir.x != glide.dir.x ? 1 : 0;
    bouncesY += dir.y != glide.dir.y ? 1 : 0;
    ASSERT_TRUE(area.Contains(glide.at)) << frames;
  }
  EXPECT_LT(frames, 1000) << "it comes to rest";
  EXPECT_GE(bouncesX, 1) << "off the right edge";
  EXPECT_GE(bouncesY, 1) << "off the top edge";
}

// The first round needs 30 points and pays one piece per tap. `total` counts the pieces taken, and
// the fifth one sets it and the progress back to 0 and moves the round on.
TEST_F(FloorRunTest, TheBubblePaysFivePiecesARoundOnceFull) {
  Begin(FloorNode(0, 0, "[false,false]", "[0,0,0]", R"({"progress":29,"total":0,"round":0})"), true);
  const FloorRewards::Source floor{.prefix = FloorWeek::kPrefix, .target = FloorWidget::RoundTarget};
  const int pieces = ChessBoard::PieceCount();
  EXPECT_EQ(FloorRewards::Collect(floor, {}), FloorRewards::Tap::kNotFull) << "one point short";
  EXPECT_EQ(ChessBoard::PieceCount(), pieces);

  // Exactly the target pays; the points over it are lost with the round.
  Node()["reward"].Set("progress", 45);
  for (int tap = 1; tap <= FloorRewards::kPiecesPerRound; ++tap) {
    EXPECT_EQ(FloorRewards::Collect(floor, {}), FloorRewards::Tap::kPaid) << tap;
  }
  EXPECT_EQ(ChessBoard::PieceCount(), pieces + FloorRewards::kPiecesPerRound);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/reward").Dump(), R"({"progress":0,"total":0,"round":1})");
  EXPECT_EQ(FloorWidget::RoundTarget(1), 40);
  EXPECT_EQ(FloorWidget::RoundTarget(40), 100) << "past the last round, the last target";

  // A full board keeps the round as it is.
  Node()["reward"].Set("progress", 40);
  // Some cells may have no slot, hence the null check; occupied slots are left as they are.
  for (int cell = 0; cell < ChessBoard::kMaxRow * ChessBoard::kMaxColumn; ++cell) {
    if (Slot* slot = ChessBoard::SlotAt(cell); slot && slot->isEmpty()) slot->AddElement(100, {});
  }
  harness.Wait(1);
  EXPECT_EQ(FloorRewards::Collect(floor, {}), FloorRewards::Tap::kBoardFull);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/reward/total").Int(), 0);

  // After the week, a tap does nothing.
  GameData::PlayerData().Set("WeekActivity", Json::Object());
  EXPECT_EQ(FloorRewards::Collect(floor, {}), FloorRewards::Tap::kNotRunning);
}

TEST_F(FloorRunTest, ADraggedBubbleStaysOnTheBoardAndOnlyATapPays) {
  // The progress starts at the target of 30, so a release taken for a tap would pay and show up in
  // `total`.
  Begin(FloorNode(0, 0, "[false,false]", "[0,0,0]", R"({"progress":30,"total":0,"round":0})"), true);
  harness.Drag("floorRewardBtn", "cell:30");
  // Gives the glide after the release time to end before the position is checked.
  harness.Wait(3);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/reward/total").Int(), 0) << "the drag's own release pays nothing";
  const engine::Node bubble = FloorRewards::Bubble(FloorWidget::kName, FloorWidget::kBubble);
  EXPECT_TRUE(FloorRewards::DragArea().Contains(bubble.WorldPosition()));
  harness.Tap("floorRewardBtn");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/WeekActivity/reward/total").Int(), 1);
}

}  // namespace

// The count is taken right after Open, with no wait, since waiting would let the later rows in. It
// must be above 0 and below 12, and the heights of those rows together must exceed the view's
// height.
TEST_F(FloorRunTest, TheFirstOpeningBuildsTheFloorsThatFillTheViewAndTheRestFollow) {
  // The window's first opening builds it hidden, where the list lays out nothing: the floors built at once must still
  // be only those that fill the view, counted by their own sizes, and the rest must follow a few a frame.
  Begin(FloorNode(0, 0));
  harness.Open("FloorPage");
  const engine::ScrollView view = UIManager::FindWindow("FloorPage")->Root().Find("floorScroll");
  const auto built = [&view] { return static_cast<int>(view.Content().Children().size()); };
  const int atOnce = built();
  EXPECT_GT(atOnce, 0);
  EXPECT_LT(atOnce, kFloors) << "every floor was built at the opening";
  float reach = 0;
  for (const engine::Node& row : view.Content().Children()) reach += row.Size().y;
  EXPECT_GT(reach, view.Size().y) << "the floors built at once leave the view part empty";
  harness.Wait(1);
  EXPECT_EQ(built(), kFloors);
}
