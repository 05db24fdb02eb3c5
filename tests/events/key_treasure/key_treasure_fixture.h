// The key-and-treasure event in the running game: a player at the event's level, its calendar window handed over and
// its module loaded as the main screen's loader does, and the shortcuts the tests need to look at it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace key_treasure_test {

inline constexpr int64_t kDay = 86400;

class KeyTreasureTest : public ::testing::Test {
 protected:
  /// A stored save of the window [startT, endT] at `state`; the rest as a fresh save has it.
  static Json StoredSave(int64_t startT, int64_t endT, int state) {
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

  /// A new player at level 8 who enters the game; `save`, when given, is stored first.
  void Enter(const Json& save = Json()) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 8);
    if (!save.IsNull()) harness.SetDocument("player", "/SaltFishSaveData", save);
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }

  /// The calendar hands over the window and the loader loads the event.
  void Load(int64_t startT, int64_t endT) {
    SaltFishController::InitConfig(startT, endT, 8, 100);
    key_treasure::LoadModule();
    harness.Wait(0.5);
  }

  /// Running for a day of three, with a save at state 0 unless told otherwise.
  void EnterRunning(int state = 0) {
    const int64_t now = test::kDefaultStart;
    windowStart = now - kDay;
    windowEnd = now + 2 * kDay;
    Enter(state < -1 ? Json() : StoredSave(windowStart, windowEnd, state));
    Load(windowStart, windowEnd);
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
