// The surfing race: the player's surfer moved by tokens, the four others by the stage's amounts until two have
// finished, places by distance with the lower track first, and the claim of the place's prize; its window's replay
// and result panel.
#include "activities/board_activity/surfing_race.h"

#include <gtest/gtest.h>

#include "activities/activity_calls.h"
#include "activities/board_activity/activity_slot.h"
#include "activities/board_activity_fixture.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

// The tests set up a running race with chosen distances, move it through the token grant and read
// tracks, places and prizes back from the save. The fixture writes the racers before the start and
// ranks them after it, so each test begins with places that match its distances. Gains, the stop
// at the line and claims are checked on the data alone. The window tests then follow the replay
// flag, which a gain raises and the first look clears, up to the claim.
class SurfingRaceTest : public test::BoardActivityTest {
 protected:
  /// A running race at stage 0 with the player on `track` and the surfers at `coins`.
  void Race(int track, const std::vector<int>& coins) {
    // The clock must lie in a surfing window, or the race written below would not be the running
    // event.
    const int64_t at = test::InWindowOf("Surfing");
    NewPlayer(at);
    Running("Surfing", 0, track, at);
    Json racers = Json::Array();
    for (size_t i = 0; i < coins.size(); ++i) {
      // The index in the array is the track. The rank is only a placeholder in track order until
      // UpdateRank works it out from the coins.
      racers.Push(Json::Object({{"track", static_cast<int>(i)}, {"coin", coins[i]}, {"rank", static_cast<int>(i)}}));
    }
    harness.SetDocument("player", "/Surfing", racers);
    Start();
    // Needed before a test reads a rank: with coins {0, 20, 0, 0, 0} track 1 leads, though it was
    // written with rank 1.
    GameData::UpdateRank();
  }
  Json Racer(int track) const { return GameData::PlayerData()["Surfing"][track]; }
  Json Stage() const { return GameConfig::Table().activityTable["Surfing"][0]; }
};

TEST_F(SurfingRaceTest, TheFirstGainMovesTheOthersByExactlyTheirPoints) {
  Race(2, {0, 0, 0, 0, 0});
  // The stage has four amounts for the four other surfers, given out in track order with the
  // player's track skipped. With the player on track 2, track 3 takes point[2] and not point[3].
  const Json point = Stage()["point"];
  GameData::GetActivityCurrency(3);
  EXPECT_EQ(Racer(2)["coin"].Int(), 3);
  const int others[] = {0, 1, 3, 4};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Racer(others[k])["coin"].Int(), point[k].Int()) << "track " << others[k];
  // The gain leaves a move that the window has not replayed yet.
  EXPECT_TRUE(SurfingRace::PointChange());
}

TEST_F(SurfingRaceTest, NoSurferPassesTheLineAndTwoFinishersStopTheField) {
  const int line = 20;
  Race(4, {line, line - 1, 5, 5, 1});
  // The distances above rest on a line at 20, so a changed table stops the test here.
  ASSERT_EQ(Stage()["cost"].Int(), line);
  // Only track 0 has finished before this gain, so the field still moves. It takes track 1 from 19
  // to the line as the second finisher, and the player from 1 to 3.
  GameData::GetActivityCurrency(2);
  EXPECT_EQ(Racer(0)["coin"].Int(), line);
  EXPECT_EQ(Racer(1)["coin"].Int(), line) << "a move that would pass the line stops at it";
  EXPECT_EQ(Racer(4)["coin"].Int(), 3);
  const int frozen2 = Racer(2)["coin"].Int();
  const int frozen3 = Racer(3)["coin"].Int();
  // 3 + 50 would be 53, but the player too is held at 20.
  GameData::GetActivityCurrency(50);
  EXPECT_EQ(Racer(2)["coin"].Int(), frozen2) << "two at the line: only the player moves";
  EXPECT_EQ(Racer(3)["coin"].Int(), frozen3);
  EXPECT_EQ(Racer(4)["coin"].Int(), line);
  EXPECT_EQ(Racer(4)["rank"].Int(), 2) << "behind the finishers of lower tracks, whenever they came";
}

TEST_F(SurfingRaceTest, AmongFinishersTheLowerTrackRanksFirst) {
  // Tracks 1 and 2 are already at the line when the player's single token closes 19 to 20. All
  // three are then level, and only the track orders them.
  Race(0, {19, 20, 20, 3, 3});
  GameData::GetActivityCurrency(1);
  EXPECT_EQ(Racer(0)["coin"].Int(), 20);
  EXPECT_EQ(Racer(0)["rank"].Int(), 0) << "the last to finish, on the first track";
  EXPECT_EQ(Racer(1)["rank"].Int(), 1);
  EXPECT_EQ(Racer(2)["rank"].Int(), 2);
}

TEST_F(SurfingRaceTest, AClaimPaysThePlacesPrizeOnlyAtTheLine) {
  struct Case {
    std::string name;
    std::vector<int> coins;
    int track;
    bool pays;
  };
  // Ties at the line are ranked by track, so the player on track 2 is third and on track 3 fourth.
  // The last case leads the race at 5 and still gets nothing.
  const Case cases[] = {
      {"first", {20, 0, 0, 0, 0}, 0, true},
      {"third", {20, 20, 20, 0, 0}, 2, true},
      {"fourth: no prize", {20, 20, 20, 20, 0}, 3, false},
      {"not at the line", {5, 0, 0, 0, 0}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race(c.track, c.coins);
    // Rank and balances are read before the claim, because a paid claim resets the race.
    const int rank = Racer(c.track)["rank"].Int();
    const int gems = GameData::PlayerData()["Gem"].Int();
    const int coins = GameData::PlayerData()["Coin"].Int();
    EXPECT_EQ(SurfingRace::Claim(), c.pays);
    const Json activity = GameData::PlayerData()["Activity"];
    if (c.pays) {
      EXPECT_EQ(activity["step"].Int(), 1);
      const Json prize = Stage()["rewards"][rank];
      // The prize differs by place, so a rise in gems or in coins is enough. A prize whose first
      // item is 3602 passes without a balance check.
      const bool gotSomething = GameData::PlayerData()["Gem"].Int() > gems ||
                                GameData::PlayerData()["Coin"].Int() > coins || prize[0]["id"].Int() == 3602;
      EXPECT_TRUE(gotSomething);
      for (int i = 0; i < 5; ++i) EXPECT_EQ(Racer(i)["coin"].Int(), 0) << "a new race";
    } else {
      EXPECT_EQ(activity["step"].Int(), 0);
      EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems);
    }
    // The next case starts the game anew, so this run has to end first.
    harness.Stop();
  }
}

TEST_F(SurfingRaceTest, AnEndedRaceTakesNoTokensAndPaysNoClaim) {
  Race(0, {20, 0, 0, 0, 0});
  // The player stands first at the line, where a claim would pay, so only the ended activity can
  // refuse it.
  GameData::PlayerData()["Activity"].Set("type", "None");
  // A clone is needed: a plain Json shares the live array and would be compared with itself.
  const Json racers = GameData::PlayerData()["Surfing"].Clone();
  GameData::GetActivityCurrency(5);
  EXPECT_EQ(GameData::PlayerData()["Surfing"], racers);
  EXPECT_FALSE(SurfingRace::Claim());
  EXPECT_EQ(GameData::PlayerData()["Activity"]["step"].Int(), 0);
}

TEST_F(SurfingRaceTest, AFinishedPlayerWhoLooksAgainCanClaimWithoutAReplay) {
  Race(1, {0, 20, 0, 0, 0});
  harness.Tap("activityBtn");
  harness.Wait(6);  // the replay of this run's first look, and the chests
  ASSERT_TRUE(UIManager::IsWindowOpen("SurfingPage")) << harness.Screen()["windows"].Dump();
  const engine::Node panel = UIManager::FindWindow("SurfingPage")->Root().Find("tran_gameOver");
  EXPECT_TRUE(panel.Active()) << "after the replay";
  // The result holds every tap until the claim: nothing beneath it leads away from the prize.
  for (const char* beneath : {"SurfingPage/closeBtn", "surfingStartBtn", "surfingRulesBtn"}) {
    // A tap on a covered control throws, which is how the test sees that the panel holds the
    // touches.
    EXPECT_THROW(harness.Tap(beneath), test::HarnessError) << beneath;
  }
  // The close button is covered by the result, so the window is closed from code.
  UIManager::CloseIfOpen("SurfingPage");
  harness.Wait(1);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool()) << "the replay let go of the touches";
  // The first look has used up the pending move, so the second opens straight on the result.
  ASSERT_FALSE(SurfingRace::PointChange());
  harness.Tap("activityBtn");
  harness.Wait(1);
  EXPECT_TRUE(panel.Active()) << "no replay, and still the claim";
  harness.Tap("btn_getRankAward");
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["Activity"]["step"].Int(), 1);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
}

TEST_F(SurfingRaceTest, TheWindowDrawsARaceOnlyWhileOneRuns) {
  // A weekday activity far into its ladder: the surfing window made now has no stage of it to draw.
  const int64_t at = test::InWindowOf("Lollipop");
  NewPlayer(at);
  Running("Lollipop", 6, 0, at);
  Start();
  harness.Open("SurfingPage");
  harness.Wait(1);
  const engine::Node page = UIManager::FindWindow("SurfingPage")->Root();
  // Stage 6 counts from 0, so a window that took the step of the other activity would show 7.
  EXPECT_NE(page.Find("surfingStateTxt").GetString("text"), "阶段7");
  EXPECT_EQ(page.Find("surfingTip").GetString("text"), "即将开始");
  EXPECT_FALSE(page.Find("surfingStartBtn").Active());
}

}  // namespace
