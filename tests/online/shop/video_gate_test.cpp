// The rewarded-video gate: cards before videos, a reward only for a video watched to its end, and the offers that
// now and then stand in for a video.
#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "online/sdk/sdk_controller.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// Each test gets a new save and a running game. A test scripts how ads end through harness.Server,
// sends requests with Ask, and reads the outcome from the reward count, the open windows or the
// card balance.
class VideoGate : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Frames(4 * 60);
    harness.TakeErrors();
  }

  // The callback only counts, so a request that pays twice or too late shows up as a wrong total.
  void Ask() {
    SDKController::CheckAllowVideo([this] { ++rewards; }, 7);
  }

  test::Harness harness;
  int rewards = 0;
};

TEST_F(VideoGate, OnlyAVideoWatchedToItsEndPays) {
  struct Case {
    const char* ad;
    int rewards;
  };
  for (const Case& c : {Case{"cancel", 0}, Case{"accept", 1}}) {
    SCOPED_TRACE(c.ad);
    // Both cases run in the same game and fixture, so the count has to start again from 0.
    rewards = 0;
    harness.Server(Json::Object({{"ad", c.ad}}));
    Ask();
    // The wait outlasts a whole video, so a cancelled one has also had its time to pay by mistake.
    harness.Wait(40);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_FALSE(LoadingPage::IsLoadingShown());
  }
}

TEST_F(VideoGate, APlayerWhoClosesTheVideoEarlyGetsNothing) {
  // With "ask" the video stays up until the test taps its close button, here after one second.
  harness.Server(Json::Object({{"ad", "ask"}}));
  Ask();
  harness.Wait(1);
  harness.Tap("adCloseBtn");
  harness.Wait(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
}

TEST_F(VideoGate, ACardPaysAtOnceFreeCardsFirst) {
  struct Case {
    Json before;
    Json after;
  };
  const Case cases[] = {
      {Json::Parse(R"({"free": 2, "pay": 0})"), Json::Parse(R"({"free": 1, "pay": 0})")},
      {Json::Parse(R"({"free": 0, "pay": 3})"), Json::Parse(R"({"free": 0, "pay": 2})")},
  };
  // Any video would be cancelled and pay nothing, so the reward counted below can only come from
  // the card.
  harness.Server(Json::Object({{"ad", "cancel"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.Dump());
    rewards = 0;
    GameData::PlayerData().Set("AdCard", c.before.Clone());
    Ask();
    EXPECT_EQ(rewards, 1) << "no video, the reward at once";
    // The reward is checked before any frame runs, while the card balance is read back only after
    // two frames, when the change has been committed.
    harness.Frames(2);
    EXPECT_EQ(harness.Get("player", "/AdCard"), c.after);
  }
}

TEST_F(VideoGate, WithTheVipPackEveryThirdRequestOffersCardsAndAClosedOfferStillPlaysTheVideo) {
  harness.Server(Json::Object({{"ad", "accept"}}));
  GameData::PlayerData().Set("Level", 10);
  // As a Unix time 4,000,000,000 falls in 2096, so the membership is running whatever end the new
  // save held.
  GameData::PlayerData().Set("VipPack", harness.Get("player", "/VipPack").Long() + 4'000'000'000LL);
  // With a card in hand the gate would spend it at once, and neither a video nor an offer would
  // come up.
  GameData::PlayerData().Set("AdCard", Json::Parse(R"({"free": 0, "pay": 0})"));
  for (int i = 0; i < 2; ++i) {
    Ask();
    harness.Wait(40);
  }
  EXPECT_EQ(rewards, 2);
  Ask();
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("AdCardPage"));
  EXPECT_EQ(rewards, 2) << "the offer stands in for the video";
  // Closing the offer resumes the request that opened it. No further Ask is made, yet the count
  // goes from 2 to 3.
  harness.Tap("AdCardPage/closeBtn");
  harness.Wait(40);
  EXPECT_EQ(rewards, 3) << "nothing bought, so the video plays after all";
}

TEST_F(VideoGate, BelowTheShopLevelEveryRequestPlaysAVideoAndLaterEveryFifthOffersAPack) {
  struct Case {
    const char* name;
    int level;
    int64_t starterLeft;  ///< Seconds of the starter offer left; 0: over.
    const char* offered;  ///< The window of the fifth request; none below the shop's level.
  };
  const Case cases[] = {
      {"at the shop's level", 3, 0, nullptr},
      {"the starter offer is over", 10, 0, "VipPage"},
      {"the starter offer runs", 10, 3600, "StarterRewardPage"},
  };
  harness.Server(Json::Object({{"ad", "accept"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The restart makes the count of requests begin anew. The second case sends six, so a count
    // carried over would bring the third case's offer at its fourth request instead of its fifth.
    harness.Stop();
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Frames(4 * 60);
    harness.TakeErrors();
    rewards = 0;
    GameData::PlayerData().Set("Level", c.level);
    GameData::PlayerData().Set("VipPack", 0);
    // The document holds the absolute end of the offer, with 0 for none. The four videos below
    // take 160 of the 3600 seconds, so the offer still runs at the fifth request.
    GameData::PlayerData().Set("StarterReward", c.starterLeft ? TimerManager::NowT() + c.starterLeft : 0);
    GameData::PlayerData().Set("AdCard", Json::Parse(R"({"free": 0, "pay": 0})"));
    for (int i = 0; i < 4; ++i) {
      Ask();
      harness.Wait(40);
    }
    EXPECT_EQ(rewards, 4);
    Ask();
    harness.Wait(1);
    if (!c.offered) {
      harness.Wait(40);
      EXPECT_EQ(rewards, 5);
      continue;
    }
    EXPECT_TRUE(UIManager::IsWindowOpen(c.offered));
    EXPECT_EQ(rewards, 4);
    UIManager::CloseIfOpen(c.offered);
    harness.Wait(40);
    EXPECT_EQ(rewards, 5) << "closed without buying: the video after all";
    Ask();
    harness.Wait(40);
    EXPECT_EQ(rewards, 6) << "the sixth is a video again";
  }
}

TEST_F(VideoGate, CardsBoughtInThePoppedOfferEndTheRequestWithoutAVideo) {
  harness.Server(Json::Object({{"ad", "accept"}, {"pay", "accept"}}));
  GameData::PlayerData().Set("Level", 10);
  // A running membership makes the third request the one that offers cards, hence the two videos
  // first.
  GameData::PlayerData().Set("VipPack", TimerManager::NowT() + 10 * 86400);
  GameData::PlayerData().Set("AdCard", Json::Parse(R"({"free": 0, "pay": 0})"));
  for (int i = 0; i < 2; ++i) {
    Ask();
    harness.Wait(40);
  }
  Ask();
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("AdCardPage"));
  harness.Tap("AdCardPage/buyBtn#0");
  harness.Wait(5);
  UIManager::CloseIfOpen("ReceivedPage");
  harness.Wait(1);
  // The balance is noted before the page closes, so that a card spent by the resumed request would
  // show as a difference.
  const int cards = harness.Get("player", "/AdCard/free").Int();
  EXPECT_GT(cards, 0) << "the cards were delivered";
  harness.Tap("AdCardPage/closeBtn");
  // This is long enough for a video to have played and paid, so a count still at 2 proves that
  // none did.
  harness.Wait(40);
  EXPECT_EQ(rewards, 2) << "no video and no reward for the request that popped the offer";
  EXPECT_EQ(harness.Get("player", "/AdCard/free").Int(), cards) << "and no card spent on it";
}

}  // namespace
