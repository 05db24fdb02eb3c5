// The game from the login screen into the town, through the harness: first start, later starts, old saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/login/login.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/storage/stored_settings.h"
#include "support/game_probe.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace core_test {
namespace {

constexpr int64_t kStart = test::kDefaultStart;

/// The player's document without what every start rewrites.
Json Lasting(Json player) {
  // Json values share their content, so without the clone the removals would change the caller's
  // document.
  player = player.Clone();
  player.Remove("LoginT");
  player.Remove("LoginCount");
  return player;
}

bool HasWindow(const Json& screen, std::string_view name) {
  for (const Json& window : screen["windows"].Items()) {
    if (window.String() == name) return true;
  }
  return false;
}

TEST(MainLoad, ANewPlayerEntersThroughTheOpening) {
  test::Harness harness;
  ASSERT_TRUE(harness.Start());
  // A window's layout is built on a later frame.
  harness.Wait(1);
  const Json screen = harness.Screen();
  // The opening's window comes with the town's story; until its layout exists the game starts without it.
  if (UIManager::HasWindowLayout("OpeningPage")) {
    EXPECT_TRUE(HasWindow(screen, "OpeningPage"));
  }
  const Json player = harness.Get("player");
  EXPECT_EQ(TimerManager::FromSaveText(player["LoginT"].String()), kStart);
  EXPECT_EQ(player["Version"].String(), "2.7.2");
  EXPECT_EQ(player["LoginCount"].Int(), 1) << "the main screen counts the login";
  EXPECT_EQ(harness.Get("board")["Slot"].Size(), 63);
}

TEST(MainLoad, ALaterStartOnTheSameDayRenewsNothing) {
  test::Harness harness;
  harness.NewSave();
  // Serves as the marker for the daily renewal: it stays 3 when the day is the same and drops to 0
  // when a new day is found.
  harness.SetDocument("player", "/BuyEnergyCount", 3);
  ASSERT_TRUE(harness.Start());
  EXPECT_FALSE(HasWindow(harness.Screen(), "OpeningPage"));
  EXPECT_EQ(harness.Get("player", "/BuyEnergyCount").Int(), 3);
  harness.Stop();

  // The next morning is a new day.
  harness.SetClock(kStart + 20 * 3600);
  ASSERT_TRUE(harness.Start());
  EXPECT_EQ(harness.Get("player", "/BuyEnergyCount").Int(), 0);
}

TEST(MainLoad, TheDayIsRenewedByTheCalendarDateAcrossSummerTimeChanges) {
  // Berlin's clocks change on the last Sundays of March and October, so those days last 23 and 25 hours.
  const char* zone = std::getenv("TZ");
  // Copied at once, because the text that getenv points to may change or vanish with the setenv
  // below.
  const std::string previousZone = zone ? zone : "";
  setenv("TZ", "Europe/Berlin", 1);
  struct Case {
    const char* lastLogin;
    int64_t now;
    bool renewed;
  };
  // A day counted as 24 hours from its midnight would get both cases wrong. It would last until
  // 01:00 on 29 March, past the first login time, and end at 23:00 on 31 October, before the
  // second.
  const Case cases[] = {
      {"2027-03-28 08:00:00+02:00", 1806273000, true},   // 2027-03-29 00:30, after the short day
      {"2027-10-31 08:00:00+01:00", 1825021800, false},  // 2027-10-31 23:30, the last hour of the long day
  };
  for (const Case& c : cases) {
    test::Harness harness;
    harness.NewSave();
    // The renewal happens during the start, so the last login and the clock have to be set before
    // it.
    harness.SetDocument("player", "/LoginT", c.lastLogin);
    harness.SetDocument("player", "/BuyEnergyCount", 3);
    harness.SetClock(c.now);
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(harness.Get("player", "/BuyEnergyCount").Int(), c.renewed ? 0 : 3) << c.lastLogin;
  }
  // The zone belongs to the whole process and later tests share it. A variable that was not set is
  // removed again, as an empty one is not the same.
  if (zone) {
    setenv("TZ", previousZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

TEST(MainLoad, APageShownBeforeTheClocksFirstTickHasItsDayCountdown) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Open("ShopPage");
  // Enough frames for the page to build its layout, but not for the clock's first tick.
  harness.Frames(3);
  const TimerManager::State& clock = TimerManager::Clock();
  const std::string left = TimerManager::RefreshTimer(clock.dayEndT - clock.nowT);
  ASSERT_FALSE(left.empty());
  int shown = 0;
  // Counts exact matches among all texts on the screen, so a countdown that is missing or a second
  // off is not counted.
  for (const Json& text : harness.Screen()["texts"].Items()) shown += text.String() == left ? 1 : 0;
  EXPECT_EQ(shown, 2) << "the daily offers and the hot sale both count down to midnight";
}

TEST(MainLoad, AnOldSaveMigratesOnceAndASecondStartChangesNothingMore) {
  // Supplies an empty table only where the assets have none; the overrides are cleared at the end
  // of the test.
  if (!engine::HasAsset("tables/Order/Order_31.json")) engine::OverrideAsset("tables/Order/Order_31.json", "[]");
  test::Harness harness;
  harness.NewSave();
  harness.SetDocument("player", "/Version", "2.3.5");
  harness.SetDocument("player", "/Level", 41);
  // The old form mixes objects of id and count with bare ids. The migration writes an object out
  // as that many ids, so 103 with count 2 becomes 103, 103, and the bare 205 stays.
  harness.SetDocument("board", "/Reward", Json::Array({Json::Object({{"id", 103}, {"count", 2}}), 205}));
  ASSERT_TRUE(harness.Start());
  harness.Stop();
  const Json first = harness.Get("player");
  const Json board = harness.Get("board");
  EXPECT_EQ(first["Version"].String(), "2.7.2");
  EXPECT_EQ(board["Reward"], Json::Array({103, 103, 205}));
  EXPECT_EQ(board["OrderReserves"].Int(), 12);

  // The first start left the version at 2.7.2, so nothing is left to migrate. The board is
  // compared whole, the player without its login fields; a second migration that changed anything
  // would show here.
  ASSERT_TRUE(harness.Start());
  harness.Stop();
  EXPECT_EQ(Lasting(harness.Get("player")), Lasting(first));
  EXPECT_EQ(harness.Get("board"), board);
  engine::ClearAssetOverrides();
}

TEST(MainLoad, ADamagedSaveIsKeptAsideAndTheGameStillStarts) {
  test::Harness harness;
  harness.NewSave();
  // The object is never closed, so the text cannot be parsed.
  harness.Store("PlayerData", "{\"Coin\": 12");
  ASSERT_TRUE(harness.Start());
  EXPECT_EQ(harness.Get("player", "/Version").String(), "2.7.2");
  // The damaged text is kept byte for byte under a key of its own, so the new save does not
  // overwrite it.
  EXPECT_EQ(engine::StoredSettings::Get("BrokenPlayerData" + test::game::SaveKeySuffix()), "{\"Coin\": 12");
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST(LoginScreen, AnAnswerThatHoldsNoAccountIsAFailedLogin) {
  test::Harness harness;
  ASSERT_TRUE(harness.Start());
  Login* login = Login::Instance();
  ASSERT_TRUE(login);
  // The id from before the calls; a refused answer must leave it as it is.
  const std::string userId = GameData::Run().uId;
  // All of these come with the success flag, so only their content can be refused: empty text, no
  // JSON, no object, a missing user id, a missing token and an empty token.
  for (const char* answer :
       {"", "not json", "[]", R"({"token": "t"})", R"({"userId": "9"})", R"({"token": "", "userId": "9"})"}) {
    login->OnLogin(true, answer);
    EXPECT_EQ(GameData::Run().uId, userId) << answer;
  }
  // Here the flag itself reports the failure, and the text is a reason and not an answer.
  login->OnLogin(false, "cancelled");
  EXPECT_EQ(GameData::Run().uId, userId);
}

}  // namespace
}  // namespace core_test
