// What the VIP, starter and weekly packs leave in the player document.
#include <gtest/gtest.h>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "online/shop/pack_goods.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

constexpr int64_t kDay = 86400;

class VipPacks : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Frames(60);
    harness.TakeErrors();
    now = TimerManager::NowT();
    engine::DateTime local = TimerManager::ToDateTime(now);
    // Clearing the time of day gives the start of the local day. A membership that starts from
    // nothing is counted from there, not from the moment of purchase: 30 days bought at 15:00 last
    // 29 days and 9 hours.
    local.hour = local.minute = local.second = 0;
    midnight = TimerManager::ToTimeStamp(local);
  }

  test::Harness harness;
  int64_t now = 0;
  int64_t midnight = 0;
};

// A running membership is extended from its own end, a missing or ended one starts at today's
// midnight. Only a VIP pack that starts a membership adds 5 paid cards (1 becomes 6), while the
// starter pack adds 10 free cards and one day in either case.
TEST_F(VipPacks, TheMembershipGrowsOnlyWhileItRuns) {
  struct Case {
    const char* name;
    int64_t vipBefore;  ///< Relative to now; 0 for none.
    bool starter;
    int64_t vipAfter;  ///< Absolute, from the case's own figures.
    int payAfter;
    int freeAfter;
  };
  // This must be a handle on the live document: what is set through it is what the purchase reads,
  // and the result is read back the same way.
  Json player = GameData::PlayerData();
  const Case cases[] = {
      {"VIP bought with none", 0, false, midnight + 30 * kDay, 6, 0},
      {"VIP bought again", 10 * kDay, false, now + 10 * kDay + 30 * kDay, 1, 0},
      // The tick has not yet cleared a membership that ended a minute ago: it counts as none.
      {"VIP bought just after the end", -60, false, midnight + 30 * kDay, 6, 0},
      {"starter bought with none", 0, true, midnight + kDay, 1, 10},
      {"starter bought during VIP", 5 * kDay, true, now + 6 * kDay, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case of -60 stores a real time one minute in the past, which differs from the plain 0 that
    // stands for no membership.
    player.Set("VipPack", c.vipBefore == 0 ? 0 : now + c.vipBefore);
    player.Set("AdCard", Json::Parse(R"({"free": 0, "pay": 1})"));
    if (c.starter) {
      GameData::BuyStarterPack();
    } else {
      GameData::BuyVipPack(30);
    }
    EXPECT_EQ(player["VipPack"].Long(), c.vipAfter);
    EXPECT_EQ(player["AdCard"]["pay"].Int(), c.payAfter);
    EXPECT_EQ(player["AdCard"]["free"].Int(), c.freeAfter);
  }
}

TEST_F(VipPacks, AWeeklyPackStartsAFreshPeriodPast2038) {
  harness.Stop();
  // The clock is moved while the game is stopped. The new time is above 2,147,483,647, the largest
  // signed 32-bit value, so a time narrowed to int anywhere on the way would break the checks.
  harness.SetClock(2'200'000'000);
  ASSERT_TRUE(harness.Start());
  harness.Frames(60);
  GameConfig::Table().benefitTable.Set("Weekly", Json::Parse(R"({"duration": 30})"));
  GameData::BuyWeeklyPack();
  const Json weekly = GameData::PlayerData()["Weekly"];
  // The margin of 100,000 seconds is a little over a day, so a period that starts at local
  // midnight passes too.
  EXPECT_GT(weekly["start"].Long(), 2'199'900'000);
  EXPECT_EQ(weekly["end"].Long() - weekly["start"].Long(), 30 * kDay);
  EXPECT_EQ(weekly["receive"].Int(), 0);
}

TEST_F(VipPacks, ThePagesCountDownTheTimeTheyOffer) {
  struct Case {
    const char* window;
    const char* key;
    int64_t left;
    const char* label;
    const char* text;  ///< Empty: the buy button has gone instead.
  };
  // Days are rounded up, so 36 hours read as 2 days. A VIP end of 0 shows the text for buying
  // instead, and a starter offer that ended a second ago loses its button.
  const Case cases[] = {
      {"VipPage", "VipPack", 36 * 3600, "benefitVipCountDown", "剩余2天"},
      {"VipPage", "VipPack", 0, "benefitVipCountDown", "购买得到30天权益"},
      {"StarterRewardPage", "StarterReward", 60, "starterRewardCountDown", "1分0秒"},
      {"StarterRewardPage", "StarterReward", -1, "starterRewardCountDown", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.left));
    GameData::PlayerData().Set(c.key, c.left ? TimerManager::NowT() + c.left : 0);
    UIManager::OpenWindow(c.window);
    harness.Frames(2);
    const ui::BaseWindow* page = UIManager::FindWindow(c.window);
    ASSERT_NE(page, nullptr);
    if (*c.text) {
      EXPECT_EQ(page->Root().Find(c.label).GetString("text"), c.text);
    } else {
      EXPECT_FALSE(page->Root().Find("starterRewardStartBtn").Active());
    }
    // Two cases in a row use the same window, so it is closed and given two frames before the next
    // one opens it with new values.
    UIManager::CloseIfOpen(c.window);
    harness.Frames(2);
  }
}

}  // namespace
