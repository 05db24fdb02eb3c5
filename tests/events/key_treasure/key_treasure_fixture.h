// The key-and-treasure event in the running game, on the events' shared fixture: its save of a window and its
// controller.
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
#include "support/event_fixture.h"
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

class KeyTreasureTest : public test::EventFixture {
 protected:
  KeyTreasureTest() : EventFixture("SaltFishSaveData", key_treasure::kCalendarCode, 62001) {}

  /// A stored save of the window [startT, endT] at `state`, the rest as a fresh save has it; the calendar will hand
  /// over the same window.
  Json StoredSave(int64_t startT, int64_t endT, int state) {
    Json save = WindowSave("SaltFishSaveData", startT, endT, state);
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

  /// Running for a day of three, with a save at state 0 unless told otherwise (below -1: no save).
  void EnterRunning(int state = 0) {
    const int64_t now = test::kDefaultStart;
    const Json save = StoredSave(now - kDay, now + 2 * kDay, state);
    Enter(state < -1 ? Json() : save);
  }

  SaltFishController& Event() { return SaltFishController::Instance(); }
  SaltFishSaveData& Save() { return *Event().SaveData(); }
};

}  // namespace key_treasure_test
