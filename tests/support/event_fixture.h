// A timed event in the running game, for its tests: a player at the event's level with full energy, a stored save of
// a window when the test gives one, the calendar handing that window over, and the start loading the event as the
// main screen's loader does. An event's fixture derives from it, naming its save node and its calendar code, and adds
// the shortcuts to its own controller.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/json.h"
#include "support/harness.h"

namespace test {

class EventFixture : public ::testing::Test {
 protected:
  EventFixture(std::string saveNode, std::string calendarCode, int calendarId)
      : saveNode(std::move(saveNode)), calendarCode(std::move(calendarCode)), calendarId(calendarId) {}

  /// The members that every event's save has, for the window [startT, endT] at `state`; the calendar will hand over
  /// the same window.
  Json WindowSave(const std::string& className, int64_t startT, int64_t endT, int state);

  /// A new player at the event's level with full energy (so that none refills meanwhile), `save` stored when given,
  /// and the calendar holding the window [windowStart, windowEnd]; `prepare` may change the stored documents last.
  void Enter(const Json& save = Json(), bool closeStartWindows = true, const std::function<void()>& prepare = {});
  /// The player leaves (as a kill would) and comes back.
  void Reload(bool closeStartWindows = true);

  /// The event's node in the player document.
  Json StoredNode();
  int Player(const char* node);
  /// Whether the window is queued or open.
  bool Queued(const std::string& window);
  /// Closes every open window, and what their closes open, as the player would.
  void CloseAll();
  /// Whether the screen shows the text anywhere.
  bool Shows(const std::string& text);

  test::Harness harness{test::Harness::Options{.strict = true}};
  int64_t windowStart = 0;
  int64_t windowEnd = 0;

 private:
  std::string saveNode;
  std::string calendarCode;
  int calendarId = 0;
};

}  // namespace test
