// The club's and the sidebar's rewards are paid once, however often the player taps.
#include <gtest/gtest.h>

#include <string>

#include "core/save/game_data.h"
#include "online/shop/community_pages.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace {

class CommunityRewards : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    harness.TakeErrors();
  }

  int Gems() { return GameData::PlayerData()["Gem"].Int(); }

  /// Opens the window, taps the control and lets the reward window go.
  void OpenAndTap(const char* window, const char* control) {
    UIManager::OpenWindow(window);
    harness.Wait(1);
    const std::string name = std::string(control).substr(0, std::string(control).find('#'));
    // A button that the window hides, because its reward was taken, cannot be tapped at all.
    if (harness.Screen()["controls"].Dump().find(name) != std::string::npos) harness.Tap(control);
    harness.Wait(2);
    UIManager::CloseIfOpen("ReceivedPage");
    UIManager::CloseIfOpen(window);
    harness.Wait(1);
  }

  test::Harness harness;
};

TEST_F(CommunityRewards, AClaimedClubRewardCannotBeClaimedAgain) {
  const int before = Gems();
  OpenAndTap("GameClubPage", "GameClubPage/unReceivedBtn#0");
  OpenAndTap("GameClubPage", "GameClubPage/unReceivedBtn#0");
  EXPECT_EQ(Gems() - before, 50);
  EXPECT_EQ(GameData::PlayerData()["GameClub"]["receive"].Int() & 1, 1);
}

TEST_F(CommunityRewards, TheSidebarRewardIsPaidOnceAndOnlyAfterASidebarStart) {
  const int before = Gems();
  OpenAndTap("SideBarRewardWindow", "SideBarRewardWindow/sideBarRewardReceiveBtn");
  EXPECT_EQ(Gems(), before) << "no sidebar start";
  IsSidebarStart() = true;
  OpenAndTap("SideBarRewardWindow", "SideBarRewardWindow/sideBarRewardReceiveBtn");
  OpenAndTap("SideBarRewardWindow", "SideBarRewardWindow/sideBarRewardReceiveBtn");
  EXPECT_EQ(Gems() - before, 50);
  EXPECT_TRUE(GameData::PlayerData()["SideBar"].Bool());
}

}  // namespace

namespace {

TEST_F(CommunityRewards, SubscribingToEveryAreaPaysItsEnergyOnce) {
  UIManager::OpenWindow("SubscribePage");
  harness.Wait(1);
  auto* page = dynamic_cast<SubscribePage*>(UIManager::FindWindow("SubscribePage"));
  ASSERT_NE(page, nullptr);
  const int before = GameData::PlayerData()["Energy"].Int();
  page->OnSubscribed("All");
  page->OnSubscribed("All");
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int() - before, 188);
  EXPECT_EQ(GameData::PlayerData()["Subscribe"].Dump(), R"({"Energy":true,"Box":true,"All":true})");
}

}  // namespace
