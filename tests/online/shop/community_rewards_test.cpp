// The club's and the sidebar's rewards are paid once, however often the player taps.
#include <gtest/gtest.h>

#include <string>

#include "core/save/game_data.h"
#include "online/shop/community_pages.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

// Every test here starts from a new save in a running game, and measures a reward as the
// difference between two readings of the save, so the starting amounts don't matter.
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
    // Cuts the index off, so "GameClubPage/unReceivedBtn#0" is searched as
    // "GameClubPage/unReceivedBtn". A control without '#' keeps its whole name, because find then
    // gives npos and substr takes everything.
    const std::string name = std::string(control).substr(0, std::string(control).find('#'));
    // A button that the window hides, because its reward was taken, cannot be tapped at all.
    if (harness.Screen()["controls"].Dump().find(name) != std::string::npos) harness.Tap(control);
    harness.Wait(2);
    // The reward window may not be there, as when nothing was paid, so the close is conditional.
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
  // Bit 0 of the mask stands for button 0, the one tapped above.
  EXPECT_EQ(GameData::PlayerData()["GameClub"]["receive"].Int() & 1, 1);
}

TEST_F(CommunityRewards, TheSidebarRewardIsPaidOnceAndOnlyAfterASidebarStart) {
  const int before = Gems();
  OpenAndTap("SideBarRewardWindow", "SideBarRewardWindow/sideBarRewardReceiveBtn");
  EXPECT_EQ(Gems(), before) << "no sidebar start";
  // The call gives a reference to the flag, so the test can switch it on between two attempts in
  // the same run.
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
  // The cast gives null when the window is missing or of another type, so this must hold before
  // the direct calls below.
  ASSERT_NE(page, nullptr);
  const int before = GameData::PlayerData()["Energy"].Int();
  // Called directly instead of through the page's buttons. The second call must add nothing, or
  // the gain would be 376 instead of 188.
  page->OnSubscribed("All");
  page->OnSubscribed("All");
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int() - before, 188);
  // The text is compared whole, so the order of the keys counts too. The single "All" also marks
  // Energy and Box.
  EXPECT_EQ(GameData::PlayerData()["Subscribe"].Dump(), R"({"Energy":true,"Box":true,"All":true})");
}

}  // namespace

namespace {

TEST_F(CommunityRewards, AShareRewardFollowsTheBackendsGrantAndTheTierMovesOn) {
  // The local backend counts three friends who joined and none granted yet.
  UIManager::OpenWindow("GameClubPage");
  harness.Wait(1);
  harness.Tap("GameClubPage/clubTab#1");
  harness.Wait(2);
  const ui::BaseWindow* page = UIManager::FindWindow("GameClubPage");
  // Looks the text up anew at each call, so one lambda serves before and after the grants.
  const auto tier = [page] { return page->Root().Find("shareReceiveCount").GetString("text"); };
  EXPECT_EQ(tier(), "1");
  EXPECT_TRUE(GameData::PlayerData()["Share"]["pop"].Bool()) << "the tab was visited";

  // A grant the backend refuses pays nothing.
  harness.Server(engine::Json::Parse(R"({"faults": [{"path": "upgrade/grant", "code": 1007}]})"));
  // This reading also serves the successful grant further down, since the refused one must leave
  // the gems unchanged.
  const int before = Gems();
  harness.Tap("GameClubPage/shareReceiveBtn");
  harness.Wait(2);
  EXPECT_EQ(Gems(), before);
  EXPECT_EQ(tier(), "1");

  // An empty list lifts the refusal, so the same button can now succeed.
  harness.Server(engine::Json::Parse(R"({"faults": []})"));
  // Takes the requests made so far, the refused grant among them, so that the loop below sees what
  // the second tap sent.
  harness.Requests();
  harness.Tap("GameClubPage/shareReceiveBtn");
  harness.Wait(2);
  EXPECT_EQ(Gems() - before, 20);
  bool sentOne = false;
  for (const engine::Json& request : harness.Requests().Items()) {
    if (request["path"].String().ends_with("upgrade/grant")) sentOne = request["body"]["num"].String() == "1";
  }
  EXPECT_TRUE(sentOne);
  UIManager::CloseIfOpen("ReceivedPage");
  harness.Wait(1);
  EXPECT_EQ(tier(), "2") << "one grant taken, two friends left";
}

}  // namespace
