// The older card album's check within the calendar's card window: a saved album of another number gives way to the
// calendar's, with one card chest and the notice; the album's dot follows the unclaimed cards.
#include "collections/card_album/card_album_schedule.h"

#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"

namespace {

// Monday 7 February 2028, 10:00.
constexpr int64_t kMonday = 1833415200;
constexpr int kCardChest = 6103;

int Chests(const Json& reward) {
  int count = 0;
  for (const Json& id : reward.Items()) count += id.Int() == kCardChest ? 1 : 0;
  return count;
}

class CardAlbumCheck : public ::testing::Test {
 protected:
  /// A player of the album's level with `card` saved, under a calendar whose card entry "card_4" ends `endsIn` from
  /// now.
  void StartWith(const Json& card, int64_t endsIn) {
    harness.SetClock(kMonday);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(16));
    harness.SetDocument("player", "/Card", card);
    run.Calendar({{.id = 9, .code = "card_4", .startT = kMonday - test::kDay, .endT = kMonday + endsIn}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
    harness.TakeWarnings();
  }
  /// The windows asked for since the last look, shown or still queued; they are closed, as a player would.
  std::vector<std::string> Asked() {
    std::vector<std::string> names;
    if (const std::string shown = PopManager::CurrentWindow(); !shown.empty()) names.push_back(shown);
    for (const std::string& name : PopManager::PendingWindows()) names.push_back(name);
    test::CloseStartWindows(harness);
    return names;
  }
  bool DotLit() const { return ui::Scene().rightUI.Find("cardBtn").Find("redPoint").Active(); }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(CardAlbumCheck, AnotherAlbumGivesWayToTheCalendarsWithOneChestAndTheNotice) {
  StartWith(Json::Parse(R"({"code":"card_3","collect":[[{"count":[0,2,0],"reward":0}]]})"), 5 * test::kDay);
  UIManager::CheckCardActive();
  harness.Wait(0.2);
  EXPECT_EQ(harness.Get("player", "/Card/code").String(), "card_4");
  EXPECT_EQ(Chests(harness.Get("board", "/Reward")), 1);
  EXPECT_EQ(Asked(), std::vector<std::string>{"CardNoticePage"}) << "and no countdown: more than a day is left";
  EXPECT_TRUE(DotLit()) << "the second card is owned and its reward unclaimed";

  // The same album again: nothing more is granted or announced.
  UIManager::CheckCardActive();
  harness.Wait(0.2);
  EXPECT_EQ(Chests(harness.Get("board", "/Reward")), 1);
  EXPECT_TRUE(Asked().empty());

  // Its reward claimed: the dot goes out.
  GameData::PlayerData()["Card"]["collect"][0][0].Set("reward", 2);
  UIManager::CheckCardRedPoint();
  EXPECT_FALSE(DotLit());
}

TEST_F(CardAlbumCheck, TheLastDayBringsTheCountdownAndOutsideTheWindowNothingMoves) {
  StartWith(Json::Parse(R"({"code":"card_4","collect":[]})"), test::kDay - 1);
  UIManager::CheckCardActive();
  harness.Wait(0.2);
  EXPECT_EQ(Asked(), std::vector<std::string>{"CardCountDownWindow"}) << "no notice: the album is the calendar's";

  harness.Stop();
  harness.SetDocument("player", "/Card", Json::Parse(R"({"code":"card_3","collect":[]})"));
  harness.SetClock(kMonday + 2 * test::kDay);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  UIManager::CheckCardActive();
  harness.Wait(0.2);
  EXPECT_EQ(harness.Get("player", "/Card/code").String(), "card_3") << "after the card window";
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(Chests(harness.Get("board", "/Reward")), 0);
}

}  // namespace
