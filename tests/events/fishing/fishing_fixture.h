// The fishing event in the running game, on the events' shared fixture: its save of a window and its controller.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/save/game_data.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_entries.h"
#include "support/event_fixture.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace fishing_test {

inline constexpr int64_t kDay = 86400;
inline constexpr int kFullEnergy = 100;

class FishingTest : public test::EventFixture {
 protected:
  FishingTest() : EventFixture("FishSaveData", fishing::kCalendarCode, 60001) {}

  /// A save of the window [startT, endT] at `state` with `bait`, nothing collected yet.
  Json StoredSave(int64_t startT, int64_t endT, int state, int bait) {
    Json save = WindowSave("FishSaveData", startT, endT, state);
    save.Set("saveTime", endT);
    save.Set("bait", bait);
    Json draws = Json::Array();
    for (int i = 0; i < fishing::kKinds; ++i) draws.Push(Json::Object({{"achieve", 0}, {"num", 0}}));
    save.Set("fishDrawItems", draws);
    save.Set("records", Json::Array());
    save.Set("buyShop", false);
    return save;
  }

  /// Running for a day of three, with `bait`.
  void EnterRunning(int bait, int state = 0) {
    const int64_t now = test::kDefaultStart;
    Enter(StoredSave(now - kDay, now + 2 * kDay, state, bait));
  }

  FishController& Event() { return FishController::Instance(); }
  FishSaveData& Save() { return *Event().SaveData(); }
  Json Stored() { return StoredNode(); }
};

}  // namespace fishing_test
