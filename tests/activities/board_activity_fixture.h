// A player at the board-activity slot's level, the clock at a moment of the test's choosing, and the slot's node and
// the board as the test sets them before the start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "activities/activity_times.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace test {

inline Json Piece(int id) { return Json::Object({{"id", id}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}}); }

inline Json ActivityNode(const std::string& type, int step, int coin, int64_t startT, int64_t endT) {
  return Json::Object(
      {{"type", type}, {"step", step}, {"coin", coin}, {"startT", startT}, {"endT", endT}, {"pop", true}});
}

class BoardActivityTest : public ::testing::Test {
 protected:
  /// A new save at `level`, stopped, the clock at `at`.
  void NewPlayer(int64_t at, int level = 6) {
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(level));
  }
  /// A node that runs `type` at `step` with `coin`, inside the window that `at` lies in.
  void Running(const std::string& type, int step, int coin, int64_t at) {
    const BoardActivity::Window window = BoardActivity::WindowAt(at);
    harness.SetDocument("player", "/Activity", ActivityNode(type, step, coin, window.startT, window.endT));
  }
  /// Starts, closes every window that the start queued but `keep`, and stops at `keep` when it shows.
  void Start(const std::string& keep = {}) {
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
    CloseUntil(keep);
  }
  void CloseUntil(const std::string& keep) {
    for (int i = 0; i < 10; ++i) {
      if (GuidePage::isGuiding()) GuidePage::StopStep();
      const Json windows = harness.Screen()["windows"];
      if (windows.Empty()) return;
      const std::string top = windows[windows.Size() - 1].String();
      if (!keep.empty() && top == keep) return;
      harness.Tap(top + "/closeBtn");
      harness.Wait(1);
    }
  }
  bool Shows(const std::string& window) const { return UIManager::IsWindowOpen(window); }
  Json Activity() const { return harness.Get("player", "/Activity"); }
  void EnterBoard() {
    harness.Tap("enterCookBtn");
    harness.Wait(2);
  }

  Harness harness;
};

}  // namespace test
