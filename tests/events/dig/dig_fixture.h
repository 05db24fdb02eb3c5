// A player in a running treasure dig, for the dig's tests: the calendar's window, a stored save to begin from, and a
// few looks at what the dig holds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "events/dig/gewl_controller.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace dig_test {

inline constexpr int64_t kNow = test::kDefaultStart;

class DigTest : public ::testing::Test {
 protected:
  /// A stored save of the running window, the members of `members` over those of a save at level 0 with no layout
  /// (the load lays it out).
  Json Saved(const Json& members = Json::Object()) const {
    Json save = Json::Object({{"className", "GewlSaveData"},
                              {"startT", startT},
                              {"endT", endT},
                              {"state", 0},
                              {"rechargeTime", kNow + test::kDay},
                              {"saveTime", kNow + test::kDay},
                              {"level", 0},
                              {"pickaxeCount", 10}});
    for (const auto& [key, value] : members.Members()) save.Set(key, value);
    return save;
  }
  /// A player at `level`, `save` stored when given, in the dig's window; the start's windows closed unless asked.
  void Enter(const Json& save = Json(), int level = 8, bool closeStartWindows = true) {
    run.Calendar({{.id = 64001, .code = dig::kCalendarCode, .startT = startT, .endT = endT}});
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    harness.SetDocument("player", "/Energy", 100);
    if (!save.IsNull()) harness.SetDocument("player", "/GewlSaveData", save);
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }
  /// The player leaves as a kill would and comes back.
  void Reload() {
    harness.Stop();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }

  GewlController& Dig() { return GewlController::Instance(); }
  Json Stored() const { return harness.Get("player")["GewlSaveData"]; }
  int Pickaxes() const { return Stored()["pickaxeCount"].Int(); }
  /// The cells of treat `k` (from 1), or of no treat for 0, by index.
  std::vector<int> CellsOf(int k) {
    std::vector<int> cells;
    const int side = Dig().Width();
    for (int i = 0; i < side * side; ++i) {
      if (Dig().BrickGrid().At(i % side, i / side) == k) cells.push_back(i);
    }
    return cells;
  }
  int Treats() { return Dig().SaveData() && Dig().SaveData()->gewlBricks ? Dig().SaveData()->gewlBricks->size() : 0; }
  static bool Queued(const std::string& window) {
    for (const std::string& name : PopManager::PendingWindows()) {
      if (name == window) return true;
    }
    return UIManager::IsWindowOpen(window);
  }

  test::Harness harness;
  test::FeatureRun run{harness};
  int64_t startT = kNow - 3 * test::kDay;
  int64_t endT = kNow + 2 * test::kDay;
};

}  // namespace dig_test
