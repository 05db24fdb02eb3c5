// The board activities' windows and the one-day task's, each halfway through: the second stage with part of its
// cost, a surfing race with the player at the line, three one-day steps reached.
#include "activities/board_activity/surfing_race.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"

namespace {

// Stores the one activity record under a single key, so a later call replaces the earlier type.
// The window opened an hour ago and closes in two days, which keeps the current moment inside it.
void Running(const std::string& type, int step, int coin) {
  const int64_t now = TimerManager::NowT();
  GameData::PlayerData().Set("Activity", Json::Object({{"type", type},
                                                       {"step", step},
                                                       {"coin", coin},
                                                       {"startT", now - 3600},
                                                       {"endT", now + 2 * 86400},
                                                       {"pop", true}}));
}

// Steps count from zero, so 1 is the second stage. The coin must repeat the number given to
// Running, or the page's arguments and the saved record disagree.
ui::WindowArgs SecondStage(int coin) { return {1, coin, true, false}; }

void SurfingAtTheLine() {
  Running("Surfing", 0, 2);
  // Tracks 0 to 4 take these in order; tracks 2 and 3 tie at 20.
  const Json coins = Json::Parse("[14, 9, 20, 20, 6]");
  Json racers = Json::Array();
  for (int i = 0; i < 5; ++i) racers.Push(Json::Object({{"track", i}, {"coin", coins[i].Int()}, {"rank", 0}}));
  GameData::PlayerData().Set("Surfing", racers);
  // Takes no arguments, so the racers must be stored first; until then each rank is the
  // placeholder 0.
  GameData::UpdateRank();
}

void OneDayHalfway() {
  const int64_t now = TimerManager::NowT();
  GameData::PlayerData().Set(
      "OneDayTask", Json::Object({{"startT", now - 3600}, {"endT", now + 5 * 3600}, {"step", 3}, {"point", 720}}));
}

}  // namespace

GALLERY_SAMPLE(
    CashDashPage, [] { Running("CashDash", 1, 120); }, [] { return SecondStage(120); });
GALLERY_SAMPLE(
    BottlePage, [] { Running("Bottle", 1, 3); }, [] { return SecondStage(3); });
GALLERY_SAMPLE(
    LollipopPage, [] { Running("Lollipop", 1, 12); }, [] { return SecondStage(12); });
GALLERY_SAMPLE(
    BalloonPage, [] { Running("Balloon", 1, 14); }, [] { return SecondStage(14); }, 1.2);
// Step 4 rules out SecondStage, which fixes the step at 1.
GALLERY_SAMPLE(
    BubblyPage, [] { Running("Bubbly", 4, 20); },
    [] {
      return ui::WindowArgs{4, 20, true, false};
    });
// The 0 and 2 repeat the step and coin that SurfingAtTheLine saves.
GALLERY_SAMPLE(
    SurfingPage, SurfingAtTheLine,
    [] {
      return ui::WindowArgs{0, 2, true, false};
    },
    6.5);
GALLERY_SAMPLE(OneDayTaskPage, OneDayHalfway, {});
