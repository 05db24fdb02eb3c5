// What the activities draw on the board: the board activity's stage and its end, the piggy bank's patch and the
// community tip.
#include <gtest/gtest.h>

#include "activities/activity_times.h"
#include "activities/board_activity/activity_slot.h"
#include "activities/board_activity/activity_widgets.h"
#include "board/event_bar.h"
#include "board/orders/order_bar_slots.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "events/board_widgets/board_event_widgets.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"

namespace {

// The tests plant an activity node and pieces in a stopped save, start the game, enter the board
// and then call the ChessBoard functions directly. What they check is the nodes those calls leave:
// shown or hidden, text, position and scale after a given wait. EnterBoard builds the save and
// ends in Restart. A test that needs another step or coin count stops the game, patches the
// document and calls Restart again.
constexpr int kLollipop = 3501;
constexpr int kBalloon = 5101;
// Belongs to none of the activities here, so it must survive each clearing.
constexpr int kPlain = 100;

// Has the same fields as the helper in the board-activity fixture, which is not included here, so
// a change to the piece format has to be made in both.
Json Piece(int id) { return Json::Object({{"id", id}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}}); }

class BoardWidgetsTest : public ::testing::Test {
 protected:
  /// A player on the board with a board activity of `type` at `stage`, and lollipops, balloons and a plain piece
  /// on the board, in storage and in the reward queue.
  void EnterBoard(const std::string& type, int stage, int coin) {
    // An hour into a window of that type, so that the slot's own check at the start keeps the node as it is.
    const int64_t now = type == "None" ? kMonday : test::InWindowOf(type);
    // Used for real types only. With "None" the node runs from an hour before kMonday to a day
    // after it, so the clock still lies inside its bounds.
    const BoardActivity::Window window = BoardActivity::WindowAt(now);
    harness.SetClock(now);
    // Must come before the patches below, which alter the new save's documents.
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(12));
    harness.SetDocument("player", "/Activity",
                        Json::Object({{"type", type},
                                      {"step", stage},
                                      {"coin", coin},
                                      {"startT", type == "None" ? kMonday - 3600 : window.startT},
                                      {"endT", type == "None" ? kMonday + 86400 : window.endT},
                                      {"pop", true}}));
    // Lollipops go to the board, the storage and the reward queue, because a clearing has to reach
    // all three places.
    harness.SetDocument("board", "/Slot/24", Piece(kLollipop));
    harness.SetDocument("board", "/Slot/25", Piece(kBalloon));
    harness.SetDocument("board", "/Slot/26", Piece(kPlain));
    harness.SetDocument("board", "/Inventory/0", Piece(kLollipop));
    harness.SetDocument("board", "/Reward", Json::Array({kLollipop, kPlain}));
    Restart();
  }
  /// Starts the stopped game again and goes to the board.
  void Restart() {
    // A fatal assertion leaves only this helper, so a test goes on after a failed start and may
    // report further failures.
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    // Windows opened by the start would otherwise lie over the button tapped next.
    test::CloseStartWindows(harness);
    harness.Tap("enterCookBtn");
    harness.Wait(2);
  }

  // Looks the widget up on each call, so no node from before a restart is held on to.
  engine::Node Part(std::string_view name) const { return OrderBarSlots::Widget(ActivityWidget::kName).TryFind(name); }
  // An empty cell reads as -1, also when it has no id at all.
  int IdAt(int slot) const { return harness.Get("board", "/Slot/" + std::to_string(slot))["id"].Int(-1); }

  // Monday 7 February 2028, 10:00, outside every schedule of the main screen.
  static constexpr int64_t kMonday = 1833415200;
  test::Harness harness;
};

TEST_F(BoardWidgetsTest, PastTheLastStageTheButtonsHideAndOnlyTheActivitysOwnPiecesGo) {
  struct Case {
    std::string type;
    bool lollipopsGo;
    bool balloonsGo;
  };
  // CashDash has no pieces among those planted, so passing its last stage must leave the board,
  // storage and queue untouched.
  const Case cases[] = {{"Lollipop", true, false}, {"Balloon", false, true}, {"CashDash", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Starts at a valid stage. The step is then moved to the stage count, one past the last index:
    // with 8 stages that is step 8, while the last stage is 7.
    EnterBoard(c.type, 0, 0);
    const int stages = GameConfig::Table().activityTable[c.type].Size();
    ASSERT_GT(stages, 0);
    harness.Stop();
    harness.SetDocument("player", "/Activity/step", Json(stages));
    Restart();
    // The entry and the widget are switched on by hand, so that finding them hidden below is the
    // work of the refresh and not of the start.
    ui::ShowSideEntry("activityBtn", true);
    OrderBarSlots::Show(ActivityWidget::kName, true);

    // A gain of 0 only redraws, yet it is enough to trigger the hiding and the clearing.
    ChessBoard::RefreshActivityStep(0);
    harness.Frames(1);
    EXPECT_FALSE(ui::SideEntryShown("activityBtn"));
    EXPECT_FALSE(ui::SideEntryBoardCopy("activityBtn").Active());
    EXPECT_FALSE(OrderBarSlots::Widget(ActivityWidget::kName).Active());
    EXPECT_EQ(IdAt(24), c.lollipopsGo ? -1 : kLollipop);
    EXPECT_EQ(IdAt(25), c.balloonsGo ? -1 : kBalloon);
    EXPECT_EQ(IdAt(26), kPlain);
    EXPECT_EQ(harness.Get("board", "/Inventory/0")["id"].Int(-1), c.lollipopsGo ? -1 : kLollipop);
    // The queue keeps its other entries in their order.
    EXPECT_EQ(harness.Get("board", "/Reward"),
              c.lollipopsGo ? Json::Array({kPlain}) : Json::Array({kLollipop, kPlain}));
    harness.Stop();
  }
}

TEST_F(BoardWidgetsTest, TheServeButtonPulsesOnlyOnceTheStageIsPaidFor) {
  EnterBoard("Lollipop", 1, 0);
  // Index 1 is the stage that the node was planted at.
  const Json stage = GameConfig::Table().activityTable["Lollipop"][1];
  const int cost = stage["cost"].Int();
  struct Case {
    int coin;
    bool ready;
  };
  // The threshold is inclusive: one coin short is not ready, the exact cost is. The last case goes
  // back to 0, so the ready look must also be absent after a paid stage.
  for (const Case& c : {Case{cost - 1, false}, Case{cost, true}, Case{cost + 5, true}, Case{0, false}}) {
    SCOPED_TRACE(c.coin);
    harness.Stop();
    harness.SetDocument("player", "/Activity/coin", Json(c.coin));
    Restart();

    ChessBoard::RefreshActivityStep(0);
    harness.Frames(1);
    EXPECT_TRUE(OrderBarSlots::Widget(ActivityWidget::kName).Active());
    // The count is not capped at the cost: with a cost of 20, 25 coins would read "25/20".
    EXPECT_EQ(Part("activityProgressText").GetString("text"), std::to_string(c.coin) + "/" + std::to_string(cost));
    EXPECT_EQ(Part("activityServeBtn").Active(), c.ready);
    EXPECT_EQ(Part("activityHighLight").Active(), c.ready);
    EXPECT_EQ(Part("activityFlower").Active(), c.ready);
    // The stage's rewards, one icon each.
    const std::vector<engine::Node> icons = Part("activityRewardPanel").Children();
    // Icons beyond the number of rewards must be hidden.
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) EXPECT_EQ(icons[i].Active(), i < stage["reward"].Size());
    if (c.ready) {
      // Lets the pulse get under way, as the button may still be at its normal size in the first
      // frame.
      harness.Wait(0.3);
      EXPECT_GT(Part("activityServeBtn").Scale().x, 1.0f) << "the button swells";
    }
  }
}

TEST_F(BoardWidgetsTest, AGainIsWrittenAfterASecond) {
  EnterBoard("CashDash", 0, 3);
  const int cost = GameConfig::Table().activityTable["CashDash"][0]["cost"].Int();
  // Draws the 3 coins first, which gives the later gain an old number to stay on.
  ChessBoard::RefreshActivityStep(0);
  GameData::PlayerData()["Activity"].Set("coin", 7);
  // The node already holds 7; the argument is the gain, 7 - 3 = 4. The text must follow only after
  // the delay.
  ChessBoard::RefreshActivityStep(4);
  const engine::Label text = Part("activityProgressText");
  harness.Wait(0.5);
  EXPECT_EQ(text.GetString("text"), "3/" + std::to_string(cost));
  // 1.2 seconds after the gain, so past the one-second delay.
  harness.Wait(0.7);
  EXPECT_EQ(text.GetString("text"), "7/" + std::to_string(cost));
}

TEST_F(BoardWidgetsTest, ThePiggyBankPatchSlidesInAndEndsHiddenOutOfView) {
  EnterBoard("None", -1, 0);
  // The argument is a node on the screen, here the exit button; the call further down passes an
  // empty one.
  ChessBoard::PiggyBankCollect(ui::Scene().cookArea.Find("exitCookButton"));
  const engine::Node patch = ui::Scene().cookArea.Find("piggyBankPatch");
  ASSERT_TRUE(patch);
  EXPECT_TRUE(patch.Active());
  harness.Wait(1);
  EXPECT_TRUE(patch.Active());
  // At one second the patch rests in view at 250. By 3.5 seconds it is back at 500 and switched
  // off.
  EXPECT_FLOAT_EQ(patch.Position().x, 250);
  harness.Wait(2.5);
  EXPECT_FALSE(patch.Active());
  EXPECT_FLOAT_EQ(patch.Position().x, 500);
  // Again, from nowhere: the patch still comes and goes.
  ChessBoard::PiggyBankCollect({});
  harness.Wait(3.5);
  EXPECT_FALSE(patch.Active());
}

TEST_F(BoardWidgetsTest, TheCommunityTipGoesTwoSecondsAfterTheLastGift) {
  EnterBoard("None", -1, 0);
  ChessBoard::ShowCommunityTip("Hud/community", {375, 300});
  const engine::Node tip = ui::Scene().cookArea.Find("communityTip");
  ASSERT_TRUE(tip);
  // 1.9 and then 2.1 seconds after the gift, one check on each side of the two-second limit.
  harness.Wait(1.9);
  EXPECT_TRUE(tip.Active());
  harness.Wait(0.2);
  EXPECT_FALSE(tip.Active());
  // Taken once the tip is hidden. A pulse still running would have changed the scale 0.2 seconds
  // later.
  const float held = tip.Children().front().Scale().x;
  harness.Wait(0.2);
  EXPECT_FLOAT_EQ(tip.Children().front().Scale().x, held) << "the pulse stops with it";

  ChessBoard::ShowCommunityTip("Hud/community", {375, 300});
  harness.Wait(1);
  // Comes one second into the first tip and restarts the two seconds. At 2.5 seconds overall the
  // tip is still up, because only 1.5 have passed since this call; at 3.1 it is gone.
  ChessBoard::ShowCommunityTip("Hud/community", {375, 300});
  harness.Wait(1.5);
  EXPECT_TRUE(tip.Active()) << "a second gift keeps it up";
  harness.Wait(0.6);
  EXPECT_FALSE(tip.Active());
}

}  // namespace
