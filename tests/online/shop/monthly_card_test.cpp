// The monthly card's days: today's claimable once, the days ahead locked, a missed day made up by a video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "online/shop/monthly_card_page.h"
#include "online/shop/pack_goods.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// The tests never move the clock: they shift the card's start in the save instead, since the day
// reached follows from the time passed since then. Days() then turns the first four days of the
// open page into letters.
class MonthlyCard : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    harness.TakeErrors();
  }
  /// Each day's state as one letter: L locked, C claimable, V made up by video, R received, - nothing.
  std::string Days() {
    // The refresh brings in changes written straight to the save. The page must already be open,
    // because the result of FindWindow is dereferenced unchecked.
    UIManager::RefreshWindow("MonthlyCardPage");
    const engine::Node root = UIManager::FindWindow("MonthlyCardPage")->Root();
    // The four lists run in parallel: index d in each belongs to the same day. This holds only
    // while every day has all four nodes, active or not.
    const std::vector<engine::Node> locks = root.FindAll("lock");
    const std::vector<engine::Node> received = root.FindAll("received");
    const std::vector<engine::Node> claims = root.FindAll("claimBtn");
    const std::vector<engine::Node> videos = root.FindAll("videoBtn");
    std::string days;
    for (size_t d = 0; d < 4; ++d) {
      // The first active node decides, so a lock outranks a claim button, and the received mark
      // counts only when nothing before it is active.
      days += locks[d].Active()      ? 'L'
              : claims[d].Active()   ? 'C'
              : videos[d].Active()   ? 'V'
              : received[d].Active() ? 'R'
                                     : '-';
    }
    return days;
  }

  test::Harness harness;
};

TEST_F(MonthlyCard, TheDaysBelowTheViewAreBuiltAfterTheOpeningWithTheirState) {
  GameData::BuyWeeklyPack();
  UIManager::OpenWindow("MonthlyCardPage");
  // Steps one frame at a time and stops as soon as the page is open, so that the count below is
  // taken before the remaining days are built. A longer wait would find all 30 already there.
  for (int frame = 0; frame < 10 && !UIManager::IsWindowOpen("MonthlyCardPage"); ++frame) harness.Frames(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("MonthlyCardPage"));
  const engine::Node root = UIManager::FindWindow("MonthlyCardPage")->Root();
  const size_t atOnce = root.FindAll("lock").size();
  EXPECT_GE(atOnce, 8u) << "what the view shows is there at once";
  EXPECT_LT(atOnce, 30u);
  harness.Wait(1);
  const std::vector<engine::Node> locks = root.FindAll("lock");
  ASSERT_EQ(locks.size(), 30u);
  EXPECT_TRUE(locks.back().Active()) << "the last day, built later, is locked as well";
}

TEST_F(MonthlyCard, EachDayOpensOnItsDayAndAMissedOneWaitsForAVideo) {
  GameData::BuyWeeklyPack();
  UIManager::OpenWindow("MonthlyCardPage");
  harness.Wait(1);
  EXPECT_EQ(Days(), "CLLL") << "bought today";

  const Json weekly = GameData::PlayerData()["Weekly"];
  // A day is 86400 seconds, so today becomes the card's second day and the unclaimed first day
  // turns into a missed one.
  weekly.Set("start", weekly["start"].Long() - 86400);
  EXPECT_EQ(Days(), "VCLL") << "the next day";
  GameConfig::Get().isVideo = false;
  EXPECT_EQ(Days(), "-CLL") << "no make-up without videos";
  // Videos have to be back on before the make-up below, which needs the video button.
  GameConfig::Get().isVideo = true;

  const int gems = GameData::PlayerData()["Gem"].Int();
  const int energy = GameData::PlayerData()["Energy"].Int();
  harness.Tap("MonthlyCardPage/claimBtn");
  harness.Wait(1);
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int() - gems, 50);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int() - energy, 100);
  // The received days are bits, the first day being bit 0. Claiming the second day sets bit 1,
  // which is 2; making up the first adds 1 and gives 3.
  EXPECT_EQ(harness.Get("player", "/Weekly/receive").Int(), 2);
  EXPECT_EQ(Days(), "VRLL");

  // The missed first day: a video closed early pays nothing, one watched to its end makes the day up.
  harness.Wait(2);
  harness.Tap("ReceivedPage/closeBtn");
  harness.Wait(1);
  for (const char* ad : {"cancel", "accept"}) {
    SCOPED_TRACE(ad);
    harness.Server(Json::Object({{"ad", ad}}));
    harness.Tap("MonthlyCardPage/videoBtn");
    harness.Wait(40);
  }
  EXPECT_EQ(harness.Get("player", "/Weekly/receive").Int(), 3);
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int() - gems, 100);
  EXPECT_EQ(Days(), "RRLL");

  weekly.Set("start", 0);
  EXPECT_EQ(Days(), "LLLL") << "a card with no start";
}

TEST_F(MonthlyCard, TheLastClaimEndsTheCardAndClosesItsPage) {
  GameData::BuyWeeklyPack();
  const Json weekly = GameData::PlayerData()["Weekly"];
  const int days = GameConfig::Table().benefitTable["Weekly"]["duration"].Int();
  // Start and end move back by the same number of days, so the card keeps its length and today is
  // its last day.
  weekly.Set("start", weekly["start"].Long() - (days - 1) * int64_t{86400});
  weekly.Set("end", weekly["end"].Long() - (days - 1) * int64_t{86400});
  // Sets the bit of each day except the last: with a duration of 4 this would be (1 << 3) - 1 = 7,
  // three days received and the fourth open.
  weekly.Set("receive", (int64_t{1} << (days - 1)) - 1);
  UIManager::OpenWindow("MonthlyCardPage");
  harness.Wait(1);
  // The last day lies below the fold of the list.
  auto* page = dynamic_cast<MonthlyCardPage*>(UIManager::FindWindow("MonthlyCardPage"));
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Days(), "RRRR");
  // Claim counts days from 0, like the bits, so the last one is days - 1.
  page->Claim(days - 1, true);
  harness.Wait(1);
  // The finished card is reset as a whole, so even the bit of the claim just made is gone.
  EXPECT_EQ(harness.Get("player", "/Weekly"), Json::Object({{"start", 0}, {"end", 0}, {"receive", 0}}));
  EXPECT_FALSE(UIManager::IsWindowOpen("MonthlyCardPage"));
}

}  // namespace
