// The tutorial overlay's bookkeeping in the running game: which progress each group writes, the counters that
// outlive a stopped step, and the steps that the main tutorial ignores.
#include "town/tutorial/guide_page.h"

#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "ui/main_screen/main_scene.h"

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

}  // namespace
