// The tutorial overlay's bookkeeping in the running game: which progress each group writes, the counters that
// outlive a stopped step, and the steps that the main tutorial ignores.
#include "ui/tutorial/guide_page.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/json/json.h"
#include "engine/platform/probe.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_state.h"
#include "ui/window_registry.h"

namespace {

class Guide : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
  }
  static int Saved() { return GameData::PlayerData()["Guide"].Int(); }

  test::Harness harness;
};

TEST_F(Guide, EachGroupRecordsItsOwnProgress) {
  GameData::PlayerData().Set("Guide", 5);
  GuidePage::ExcuteStep("event", 2, {});
  EXPECT_EQ(Saved(), 5) << "the monthly event keeps its step apart";
  EXPECT_EQ(GameData::PlayerData()["Event"]["guide"].Int(), 2);
  GuidePage::ExcuteStep("energy", 0, ui::Scene().energyBtn);
  EXPECT_EQ(Saved(), -1) << "any other group ends a pending main step";
  EXPECT_TRUE(GuidePage::isGuiding());
  GuidePage::StopStep();
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_EQ(Saved(), -1);
}

TEST_F(Guide, TheMainTutorialIgnoresStepsItDoesNotHave) {
  GameData::PlayerData().Set("Guide", -1);
  GuidePage::CheckShowGuide(false, -1);
  EXPECT_FALSE(GuidePage::isGuiding());
  GameData::PlayerData().Set("Guide", 4);
  GuidePage::CheckShowGuide(false, 19);
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_EQ(Saved(), 4);
  // Step 11 needs an empty cell for the reward; a talk step needs nothing.
  GuidePage::CheckShowGuide(true, 8);
  EXPECT_TRUE(GuidePage::isGuiding());
  EXPECT_EQ(Saved(), 9);
}

TEST_F(Guide, TheCommunityCounterOutlivesTheSkipAndEndsAtItsLastStep) {
  GuidePage::CheckCommunityGuide();
  EXPECT_EQ(GuidePage::communityGuideStep(), 1);
  GuidePage::StopStep();
  EXPECT_EQ(GuidePage::communityGuideStep(), 1) << "a skipped step leaves the counter";
  for (int step = 1; step <= 8; ++step) GuidePage::CheckCommunityGuide();
  EXPECT_EQ(GuidePage::communityGuideStep(), -98);
  EXPECT_FALSE(GuidePage::isGuiding());
}

TEST_F(Guide, TheSkipLowersTheControlOfItsStep) {
  const auto shows = [this](std::string_view control) {
    for (const Json& shown : harness.Screen()["controls"].Items()) {
      if (shown.String().ends_with(control)) return true;
    }
    return false;
  };
  // The energy step lifts the energy button above the mask. Once skipped, the button is back in its place, and the
  // mask of a later step covers it again.
  GuidePage::ExcuteStep("energy", 0, ui::Scene().energyBtn);
  ASSERT_TRUE(GuidePage::isGuiding());
  GuidePage::StopStep();
  harness.Wait(0.5);
  EXPECT_TRUE(shows("energyBtn"));
  GuidePage::ExcuteStep("memoir", 0, ui::Scene().memoirBtn);
  GuidePage::RefreshGuidePage(true);
  harness.Wait(0.5);
  EXPECT_FALSE(shows("energyBtn")) << "the skipped step's control still stands above the mask";
}

TEST_F(Guide, ARewardThatComesInDuringAStepCanBeClosedAndTheStepComesBack) {
  const auto shown = [this] {
    std::vector<std::string> controls;
    for (const Json& control : harness.Screen()["controls"].Items()) controls.push_back(control.String());
    return controls;
  };
  const auto shows = [&](std::string_view control) {
    const std::vector<std::string> controls = shown();
    return std::any_of(controls.begin(), controls.end(), [&](const std::string& c) { return c.ends_with(control); });
  };
  // The shop's step points at the shop button; a purchase answered after its page was closed brings its reward
  // window over it. The window hides the bar with the button, and the step's mask covered the window.
  GuidePage::ExcuteStep("shop", 0, ui::Scene().shopBtn);
  GuidePage::RefreshClickPointer(ui::Scene().shopBtn);
  GuidePage::RefreshGuidePage(true);
  harness.Wait(0.5);
  ASSERT_EQ(shown(), std::vector<std::string>{"MainScene/shopBtn"});
  PopManager::PopWindowImmediate(
      "ReceivedPage", {Json::Array({Json::Object({{"id", 3602}, {"count", 10}})}), std::string("goumaichenggong")});
  harness.Wait(3);
  ASSERT_TRUE(shows("ReceivedPage/closeBtn")) << "the screen is held with nothing to tap";
  harness.Tap("ReceivedPage/closeBtn");
  harness.Wait(1);
  EXPECT_TRUE(GuidePage::isGuiding());
  EXPECT_EQ(shown(), std::vector<std::string>{"MainScene/shopBtn"}) << "the step is back, its button above the mask";
}

}  // namespace

/// Starts a player past the tutorial on the board that `slots` describes, and enters it.
void StartOnBoard(test::Harness& harness, const Json& slots) {
  harness.NewSave();
  harness.SetDocument("board", "/Slot", slots);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  harness.Tap("enterCookBtn");
  harness.Wait(3);
}

/// A board document whose cells hold `id` where `cells` says so, and nothing elsewhere.
Json BoardWith(int id, const std::vector<int>& cells, bool everywhere = false) {
  Json slots = Json::Array();
  for (int cell = 0; cell < 63; ++cell) {
    const bool holds = everywhere || std::find(cells.begin(), cells.end(), cell) != cells.end();
    slots.Push(holds ? Json::Object({{"id", id}, {"mask", 0}, {"cdT", 0}, {"total", 0}, {"round", 0}, {"pt", 0}})
                     : Json::Object());
  }
  return slots;
}

TEST(MainTutorial, AStepThatFindsNoPieceOrNoRoomEndsTheTutorial) {
  struct Case {
    const char* what;
    Json slots;
    int step;
    bool runs;
  };
  const Case cases[] = {
      {"two bags to merge", BoardWith(3, {30, 31}), 12, true},
      {"one bag where two must merge", BoardWith(3, {30}), 12, false},
      {"a canvas bag to tap", BoardWith(4, {30}), 13, true},
      {"no canvas bag to tap", BoardWith(3, {30, 31}), 13, false},
      {"no chest to open", BoardWith(3, {30, 31}), 15, false},
      {"no chest waiting", BoardWith(3, {30, 31}), 16, false},
      {"no chest opening", BoardWith(3, {30, 31}), 17, false},
      {"room for the reward", BoardWith(3, {30, 31}), 11, true},
      {"no room for the reward", BoardWith(100, {}, true), 11, false},
      {"no room for the chest", BoardWith(100, {}, true), 14, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Harness harness;
    StartOnBoard(harness, c.slots);
    GameData::PlayerData().Set("Guide", c.step - 1);
    GuidePage::CheckShowGuide(true, -1);
    EXPECT_EQ(GuidePage::isGuiding(), c.runs);
    // Without its piece or room the step gives way: the player goes on without the tutorial.
    EXPECT_EQ(GameData::PlayerData()["Guide"].Int(), c.runs ? c.step : -1);
  }
}

TEST(MainTutorial, TheBagsToMergeAreTheFirstTwoInCellOrder) {
  test::Harness harness;
  StartOnBoard(harness, BoardWith(3, {40, 9, 5}));
  GuidePage::CheckShowGuide(false, 12);
  EXPECT_TRUE(GuidePage::isGuiding());
  EXPECT_EQ(GuidePage::allowDragStartSlot(), 5);
  EXPECT_EQ(GuidePage::allowDragEndSlot(), 9);
  GuidePage::StopStep();
}

namespace {

/// "Guide" while the main tutorial leads to the first story task.
constexpr int kFirstTaskStep = 10;

bool Shows(test::Harness& harness, std::string_view control) {
  for (const Json& shown : harness.Screen()["controls"].Items()) {
    if (shown.String().ends_with(control)) return true;
  }
  return false;
}

}  // namespace

TEST(MainTutorial, TheFirstTasksStepWaitsForTheWindowOverTheScreenAndLeadsToAButtonThatATapReaches) {
  // The coins of the first task come while a window is open, on the board and in the town. The step's mask covered
  // the window, and its hand pointed at a button under it, out of reach.
  for (const bool onBoard : {true, false}) {
    SCOPED_TRACE(onBoard ? "on the board" : "in the town");
    test::Harness harness;
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Day", 1);
    harness.SetDocument("player", "/Task", 1);
    harness.SetDocument("player", "/Coin", 0);
    // A new save has every tutorial done; this one has yet to be led to its first task.
    harness.SetDocument("player", "/SideGuide", (1 << 14) - 1);
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    // One coin short of the first task's price.
    GameData::PlayerData().Set("Coin", GameConfig::Table().taskTable[0][0]["coin"].Int() - 1);
    test::CloseStartWindows(harness);
    if (onBoard) {
      harness.Tap("enterCookBtn");
      harness.Wait(3);
    }
    ASSERT_FALSE(GuidePage::isGuiding());
    UIManager::OpenWindow("ShopPage");
    harness.Wait(1);
    GameData::ChangeCoin(5);
    harness.Wait(1);
    EXPECT_FALSE(GuidePage::isGuiding()) << "the step started over the open window";
    EXPECT_FALSE(GuidePage::OverlayShown());
    ASSERT_TRUE(Shows(harness, "ShopPage/closeBtn")) << "the window can still be closed";
    harness.Tap("ShopPage/closeBtn");
    harness.Wait(1);
    ASSERT_TRUE(GuidePage::isGuiding()) << "the step starts once the window has closed";
    EXPECT_EQ(GameData::PlayerData()["Guide"].Int(), kFirstTaskStep);
    if (onBoard) {
      // The hand is on the board's task button, which stands above the mask and takes the tap.
      const guide::Overlay& overlay = guide::State();
      ASSERT_TRUE(overlay.clickPointer.Shown());
      const Json controls = harness.Screen()["controls"];
      ASSERT_EQ(controls.Size(), 1);
      EXPECT_TRUE(controls[0].String().ends_with("taskBtn")) << controls[0].String();
      const Vec2 at = engine::probe::TopLeftCenter(overlay.clickPointer);
      harness.Tap(fmt::format("{},{}", at.x, at.y));
    } else {
      // In the town the step waits for the board, and the town's own task button leads to the task.
      EXPECT_FALSE(GuidePage::OverlayShown());
      harness.Tap("taskBtn");
    }
    harness.Wait(1.5);
    EXPECT_TRUE(UIManager::IsWindowOpen("TaskPage"));
    EXPECT_TRUE(guide::State().clickPointer.Shown()) << "the hand moves on to the task's start button";
    EXPECT_TRUE(Shows(harness, "taskStartBtn"));
    EXPECT_FALSE(GameData::GuideStarted(GuideType::FirstTask));
    harness.Tap("taskStartBtn");
    harness.Wait(1);
    EXPECT_TRUE(GameData::GuideStarted(GuideType::FirstTask)) << "the step is done once its start is tapped";
  }
}

// A new save has every tutorial done, the lead to the first task among them: the coins for it lead nowhere.
TEST(MainTutorial, ANewSaveIsNotLedToItsFirstTask) {
  test::Harness harness;
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  harness.SetDocument("player", "/Day", 1);
  harness.SetDocument("player", "/Task", 1);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  GameData::PlayerData().Set("Coin", GameConfig::Table().taskTable[0][0]["coin"].Int() + 100);
  test::CloseStartWindows(harness);
  harness.Wait(2);
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_EQ(GameData::PlayerData()["Guide"].Int(), -1);
}
