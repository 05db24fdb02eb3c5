// Changing a built look from the town: only finished spots offer it, the saved look comes marked, and a confirmed
// change is saved while an abandoned one puts the saved look back.
#include <gtest/gtest.h>

#include "activities/monopoly/monopoly_town.h"
#include "core/save/game_data.h"
#include "engine/base/geometry.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/map/map_manager.h"
#include "town/map/town_pieces.h"
#include "town/story/plot_manager.h"

namespace {

class ChangeRenovateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 6);
    harness.SetDocument("player", "/Day", 2);
    harness.SetDocument("player", "/Task", 1);
    harness.SetDocument("player", "/Renovate/0", Json::Parse(R"(["1_1_1", "1_2_1", "1_3_2", "1_4_1", "1_5_3"])"));
    test::CalendarWithoutSeasonPass(harness);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    // From level 5 a start offers the shopping pack, and from 6 the board activity's window; the player closes them.
    test::CloseStartWindows(harness);
    harness.Wait(0.5);
  }
  std::string Saved(int index) { return GameData::PlayerData()["Renovate"][0][index].String(); }
  bool Shown(const std::string& name) {
    for (const Json& control : harness.Screen()["controls"].Items()) {
      if (control.String().ends_with("/" + name) || control.String() == name) return true;
    }
    return false;
  }

  /// How many analytics events `key` with the value `value` reached the backend since the last look.
  int EventsSent(const std::string& key, int value) {
    int sent = 0;
    for (const Json& request : harness.Requests().Items()) {
      if (request["path"].String().find("event/saveByEncrypt") == std::string::npos) continue;
      const Json record = Json::Parse(request["body"]["data"].String());
      if (record["eventKey"].String() == key && record["msg"].Int() == value) ++sent;
    }
    return sent;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(ChangeRenovateTest, AConfirmedChangeIsSavedAndAnAbandonedOneIsPutBack) {
  harness.Tap("changeRenovateBtn");
  // The player looks over to the cafe, where both spots that change stand.
  const Vec3 between = (town::SpotPlace("1_3_0") + town::SpotPlace("1_5_0")) * 0.5f;
  MapManager::SetCameraPos(between, 195, false);
  harness.Wait(0.5);
  EXPECT_TRUE(Shown("1_3"));
  EXPECT_FALSE(Shown("2_2")) << "today's tasks are not done yet";

  harness.Tap("1_3");
  harness.Wait(1);
  EXPECT_FALSE(Shown("1_3")) << "the open spot's tip steps aside from its looks";
  EXPECT_TRUE(Shown("1_5"));
  harness.Tap("choice0");
  harness.Tap("renovateConfirmBtn");
  harness.Wait(0.5);
  EXPECT_TRUE(Shown("1_3"));
  const std::vector<std::string> expected{"1_1_1", "1_2_1", "1_4_1", "1_5_3", "1_3_1"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Saved(static_cast<int>(i)), expected[i]);

  harness.Tap("1_5");
  harness.Wait(1);
  harness.Tap("choice1");
  harness.Tap("exitRenovateBtn");
  harness.Wait(0.5);
  EXPECT_EQ(Saved(3), "1_5_3");
}

// The choice panel slides away after the player leaves; a look tapped on its way out belongs to no spot and must
// change nothing, neither the map nor the save.
TEST_F(ChangeRenovateTest, ALookTappedAsThePanelLeavesChangesNothing) {
  harness.Tap("changeRenovateBtn");
  MapManager::SetCameraPos(town::SpotPlace("1_5_0"), 195, false);
  harness.Wait(0.5);
  harness.Tap("1_5");
  harness.Wait(1);
  harness.Tap("exitRenovateBtn");
  harness.Tap("choice2");
  harness.Wait(1);
  EXPECT_FALSE(harness.Screen()["controls"].Dump().find("renovateConfirmBtn") != std::string::npos);
  EXPECT_EQ(Saved(4), "1_5_3");
  EXPECT_TRUE(town::DayContainer(1).TryFind("1_5_3"));
}

// A weekly slot's decoration changes the same way, among the decorations that its mask has unlocked.
TEST_F(ChangeRenovateTest, AWeeklySlotTakesAnUnlockedDecoration) {
  GameData::PlayerData()["WeekActivityRenovate"][3].Set(1, 0b11);
  harness.Tap("changeRenovateBtn");
  const Vec3 slot = town::WeekSlotPlace(3);
  MapManager::SetCameraPos({slot.x, 0, slot.z - 60}, 195, false);
  harness.Wait(0.5);
  EXPECT_FALSE(Shown("WeekActivity/2")) << "nothing to choose there but its default look";
  harness.Tap("WeekActivity/3");
  harness.Wait(1);
  EXPECT_TRUE(Shown("decoration1"));
  EXPECT_FALSE(Shown("decoration2")) << "not unlocked";
  harness.Tap("decoration1");
  harness.Tap("renovateConfirmBtn");
  harness.Wait(0.5);
  EXPECT_EQ(GameData::PlayerData()["WeekActivityRenovate"][3].Dump(), "[1,3]");
  EXPECT_EQ(GameData::PlayerData()["WeekActivityRenovate"][2].Dump(), "[0,1]");
}

// Tip 1_1 takes the piece of task 1, not one of task 11 that stands before it: its saved look comes marked, and the
// change is saved and reported.
TEST_F(ChangeRenovateTest, ATipTakesItsOwnSpotsPieceAndItsConfirmIsReported) {
  const engine::Node decoy =
      town::AddPiece(town::DayContainer(1), town::PieceKey("1_1_3"), "1_11_3", town::SpotPlace("1_1_0"));
  ASSERT_TRUE(decoy);
  decoy.MoveToFirst();
  harness.Tap("changeRenovateBtn");
  MapManager::SetCameraPos(town::SpotPlace("1_1_0"), 195, false);
  harness.Wait(0.5);
  harness.Requests();
  harness.Tap("1_1");
  harness.Wait(1);
  EXPECT_FALSE(Shown("choice0")) << "the saved look 1_1_1 is marked";
  EXPECT_TRUE(Shown("choice2"));
  harness.Tap("choice2");
  harness.Tap("renovateConfirmBtn");
  harness.Wait(0.5);
  EXPECT_EQ(Saved(4), "1_1_3");
  EXPECT_EQ(EventsSent("ChangeRenovate", 10001), 1);
}

// The change of looks goes away with the HUD while a scene plays, and comes back after it.
TEST_F(ChangeRenovateTest, TheChangeButtonIsHiddenDuringAScene) {
  ASSERT_TRUE(Shown("changeRenovateBtn"));
  PlotManager::ShowStoryMask(DiceBoard::kDecorationScene);
  // The screen fades to the scene first.
  harness.Wait(1);
  bool seenInScene = false;
  for (int i = 0; i < 40 && PlotManager::isPlot(); ++i) {
    seenInScene = seenInScene || Shown("changeRenovateBtn");
    if (Shown("continueBtn")) {
      harness.Tap("continueBtn");
    } else if (Shown("nextBtn")) {
      harness.Tap("nextBtn");
    }
    harness.Wait(0.5);
  }
  EXPECT_FALSE(PlotManager::isPlot());
  EXPECT_FALSE(seenInScene);
  harness.Wait(1);
  EXPECT_TRUE(Shown("changeRenovateBtn"));
}

}  // namespace
