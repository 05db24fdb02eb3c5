// The fishing event in the running game: a player at the event's level with a stored save of a window, the calendar
// handing that window over, and the start loading the event as the main screen's loader does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/save/game_data.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_entries.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace fishing_test {

inline constexpr int64_t kDay = 86400;
inline constexpr int kFullEnergy = 100;

class FishingTest : public ::testing::Test {
 protected:
  /// A save of the window [startT, endT] at `state` with `bait`, nothing collected yet.
  Json StoredSave(int64_t startT, int64_t endT, int state, int bait) {
    windowStart = startT;
    windowEnd = endT;
    Json save = Json::Object();
    save.Set("className", "FishSaveData");
    save.Set("startT", startT);
    save.Set("endT", endT);
    save.Set("state", state);
    save.Set("saveTime", endT);
    save.Set("bait", bait);
    Json draws = Json::Array();
    for (int i = 0; i < fishing::kKinds; ++i) draws.Push(Json::Object({{"achieve", 0}, {"num", 0}}));
    save.Set("fishDrawItems", draws);
    save.Set("records", Json::Array());
    save.Set("buyShop", false);
    return save;
  }

  void Enter(const Json& save = Json(), bool closeStartWindows = true) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Energy", kFullEnergy);
    if (!save.IsNull()) harness.SetDocument("player", "/FishSaveData", save);
    test::FeatureRun(harness).Calendar(
        {{.id = 60001, .code = fishing::kCalendarCode, .startT = windowStart, .endT = windowEnd}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }

  /// Running for a day of three, with `bait`.
  void EnterRunning(int bait, int state = 0) {
    const int64_t now = test::kDefaultStart;
    Enter(StoredSave(now - kDay, now + 2 * kDay, state, bait));
  }

  void Reload(bool closeStartWindows = true) {
    harness.Stop();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }

  FishController& Event() { return FishController::Instance(); }
  FishSaveData& Save() { return *Event().SaveData(); }
  Json Stored() { return GameData::PlayerData()["FishSaveData"]; }
  int Player(const char* node) { return GameData::PlayerData()[node].Int(); }
  bool Shows(const std::string& text) {
    for (const Json& shown : harness.Screen()["texts"].Items()) {
      if (shown.String() == text) return true;
    }
    return false;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
  int64_t windowStart = 0;
  int64_t windowEnd = 0;
};

}  // namespace fishing_test
