// The memoir album in the running game: scenes unlock as their tasks are done, each pays once, and the page pays only
// once every scene of it has paid.
#include "town/story/memoir_page.h"

#include <gtest/gtest.h>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/window_registry.h"

namespace {

class MemoirAlbum : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    // Day 1 done: its five scenes are reached; day 2's are not.
    harness.SetDocument("player", "/Day", Json(2));
    harness.SetDocument("player", "/Task", Json(1));
    harness.SetDocument("player", "/Level", Json(10));
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    test::CloseStartWindows(harness);
    harness.Open("MemoirPage");
    harness.Wait(1);
  }

  int Shown(std::string_view control) const {
    int count = 0;
    for (const Json& shown : harness.Screen()["controls"].Items()) count += shown.String().ends_with(control) ? 1 : 0;
    return count;
  }
  int64_t Gems() const { return harness.Get("player", "/Gem").Long(); }

  test::Harness harness;
};

TEST_F(MemoirAlbum, EachSceneAndThenThePagePayOnce) {
  ASSERT_EQ(Shown("rewardBtn"), 5);
  const int64_t start = Gems();
  // The page owes nothing until every scene has been claimed.
  harness.Tap("allRewardBtn");
  harness.Wait(0.5);
  EXPECT_EQ(Gems(), start);
  for (int paid = 1; paid <= 5; ++paid) {
    harness.Tap("rewardBtn#0");
    harness.Wait(0.5);
    EXPECT_EQ(Gems(), start + 5 * paid);
  }
  EXPECT_EQ(Shown("rewardBtn"), 0);
  EXPECT_EQ(harness.Get("player", "/Memoir/0/0/reward").Int(), 0b11111);
  harness.Tap("allRewardBtn");
  harness.Wait(0.5);
  EXPECT_EQ(Gems(), start + 25 + 20);
  EXPECT_FALSE(harness.Get("player", "/Memoir/0/0/all").Bool());
  EXPECT_EQ(Shown("allRewardBtn"), 0);
}

TEST_F(MemoirAlbum, TheNextPageShowsItsScenesLockedAndTheAlbumFollowsTheStory) {
  harness.Tap("rightBtn");
  harness.Wait(1);
  EXPECT_EQ(Shown("rewardBtn"), 0) << "day 2's scenes are not reached";
  EXPECT_EQ(Shown("/mask"), 0);
  harness.Tap("MemoirPage/closeBtn");
  harness.Wait(1);
  // A task done since: the album shows its scene the next time it opens.
  harness.Stop();
  harness.SetDocument("player", "/Task", Json(2));
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  test::CloseStartWindows(harness);
  harness.Open("MemoirPage");
  harness.Wait(1);
  harness.Tap("rightBtn");
  harness.Wait(1);
  EXPECT_EQ(Shown("rewardBtn"), 1);
}

TEST_F(MemoirAlbum, EachOpeningShowsTheStorySoFarAndAnEmptyPageOwesNothing) {
  harness.Tap("rightBtn");
  harness.Wait(1);
  ASSERT_EQ(Shown("rewardBtn"), 0);
  harness.Tap("MemoirPage/closeBtn");
  harness.Wait(1);
  // Task 2_1 done while the album is closed: its scene shows at the next opening, with no restart between.
  GameData::PlayerData().Set("Task", 2);
  harness.Open("MemoirPage");
  harness.Wait(1);
  EXPECT_EQ(Shown("rewardBtn"), 1);
  EXPECT_EQ(Shown("allRewardBtn"), 1);
  harness.Tap("MemoirPage/closeBtn");
  harness.Wait(1);
  // A page without scenes neither shows the page's reward nor keeps the one of the page before it.
  GameConfig::Table().memoirTable[0]["page"][2].Set("plot", Json::Array());
  harness.Open("MemoirPage");
  harness.Wait(1);
  harness.Tap("rightBtn");
  harness.Wait(1);
  EXPECT_EQ(Shown("rewardBtn"), 0);
  EXPECT_EQ(Shown("allRewardBtn"), 0);
  const int64_t gems = Gems();
  MemoirPage* page = dynamic_cast<MemoirPage*>(UIManager::FindWindow("MemoirPage"));
  ASSERT_NE(page, nullptr);
  page->ClaimPage();
  EXPECT_EQ(Gems(), gems);
}

}  // namespace

TEST_F(MemoirAlbum, AReplayPlaysTheSceneAndChangesNothing) {
  const Json before = harness.Get("player");
  // Scene 1_3 builds the café's tables and chairs, with a choice of looks, when it is played as a task.
  harness.Tap("mask#2");
  harness.Wait(1);
  harness.Tap("memoirDetailStartBtn");
  bool offeredLooks = false;
  bool spoke = false;
  for (int i = 0; i < 60; ++i) {
    harness.Wait(0.5);
    offeredLooks = offeredLooks || Shown("choice0") > 0 || Shown("renovateConfirmBtn") > 0;
    for (const char* button : {"continueBtn", "nextBtn"}) {
      if (Shown(button) == 0) continue;
      spoke = true;
      harness.Tap(button);
      break;
    }
  }
  EXPECT_TRUE(spoke) << "the scene's lines were shown";
  EXPECT_FALSE(offeredLooks) << "a replay builds nothing";
  const Json after = harness.Get("player");
  for (const char* node : {"Day", "Task", "Coin", "Exp", "Level", "Renovate"}) {
    EXPECT_EQ(after[node].Dump(), before[node].Dump()) << node;
  }
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  EXPECT_GT(Shown("enterCookBtn"), 0);
}

TEST_F(MemoirAlbum, AReplayWhoseSceneCannotBeFetchedHandsTheTownBack) {
  const Json before = harness.Get("player");
  harness.Server(Json::Parse(R"({"faults": [{"path": "Plot_1.json", "status": 500}]})"));
  harness.Tap("mask#2");
  harness.Wait(1);
  harness.Tap("memoirDetailStartBtn");
  harness.Wait(6);
  harness.TakeErrors();
  EXPECT_EQ(Shown("skipBtn"), 0) << "no scene was played";
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  EXPECT_GT(Shown("enterCookBtn"), 0);
  const Json after = harness.Get("player");
  for (const char* node : {"Day", "Task", "Coin", "Renovate"})
    EXPECT_EQ(after[node].Dump(), before[node].Dump()) << node;
}
