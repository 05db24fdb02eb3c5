// The key-and-treasure event in the running game: a player at the event's level, its calendar window handed over and
// its module loaded as the main screen's loader does, and the shortcuts the tests need to look at it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace key_treasure_test {

inline constexpr int64_t kDay = 86400;
inline constexpr int kFullEnergy = 100;

class KeyTreasureTest : public ::testing::Test {
 protected:
  /// A stored save of the window [startT, endT] at `state`, the rest as a fresh save has it; the calendar will hand
  /// over the same window.
  Json StoredSave(int64_t startT, int64_t endT, int state) {
    windowStart = startT;
    windowEnd = endT;
    Json save = Json::Object();
    save.Set("className", "SaltFishSaveData");
    save.Set("startT", startT);
    save.Set("endT", endT);
    save.Set("state", state);
    save.Set("level", 0);
    save.Set("key", 2);
    Json opened = Json::Array();
    Json order = Json::Array();
    for (int i = 0; i < 4; ++i) {
      opened.Push(false);
      order.Push(i);
    }
    save.Set("gainStates", opened);
    save.Set("rewardSaves", order);
    save.Set("point", 0);
    save.Set("noUse", true);
    return save;
  }

  /// A new player at level 8 with full energy (so that none refills meanwhile), `save` stored when given, and the
  /// calendar holding the event's window [windowStart, windowEnd]; the start loads the event as the main screen's
  /// loader does.
  void Enter(const Json& save = Json(), bool closeStartWindows = true, const std::function<void()>& prepare = {}) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    harness.SetDocument("player", "/Energy", kFullEnergy);
    if (!save.IsNull()) harness.SetDocument("player", "/SaltFishSaveData", save);
    if (prepare) prepare();
    test::FeatureRun(harness).Calendar(
        {{.id = 62001, .code = key_treasure::kCalendarCode, .startT = windowStart, .endT = windowEnd}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }

  /// The player leaves (as a kill would) and comes back.
  void Reload(bool closeStartWindows = true) {
    harness.Stop();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }

  /// Running for a day of three, with a save at state 0 unless told otherwise (below -1: no save).
  void EnterRunning(int state = 0) {
    const int64_t now = test::kDefaultStart;
    const Json save = StoredSave(now - kDay, now + 2 * kDay, state);
    Enter(state < -1 ? Json() : save);
  }

  bool Queued(const std::string& window) {
    for (const std::string& name : PopManager::PendingWindows()) {
      if (name == window) return true;
    }
    return UIManager::IsWindowOpen(window);
  }

  SaltFishController& Event() { return SaltFishController::Instance(); }
  SaltFishSaveData& Save() { return *Event().SaveData(); }
  Json StoredNode() { return GameData::PlayerData()["SaltFishSaveData"]; }
  int Player(const char* node) { return GameData::PlayerData()[node].Int(); }

  void CloseAll() {
    for (int i = 0; i < 6 && !UIManager::OpenWindowNames().empty(); ++i) {
      for (const std::string& name : UIManager::OpenWindowNames()) UIManager::FindWindow(name)->CloseWindow();
      harness.Wait(1);
    }
  }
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

}  // namespace key_treasure_test
