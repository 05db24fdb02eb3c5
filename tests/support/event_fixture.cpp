/*
 * Puts a player inside a timed event by writing the save and the calendar while the game is
 * stopped, then starting it. WindowSave remembers the window it is given, and Enter later hands
 * the same window to the calendar, so a test builds its save before it calls Enter.
 */
#include "support/event_fixture.h"

#include "core/save/game_data.h"
#include "support/feature_run.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace test {
namespace {

/// The events open at this level; full energy refills nothing while a test runs.
constexpr int kEventLevel = 8;
constexpr int kFullEnergy = 100;

}  // namespace

Json EventFixture::WindowSave(const std::string& className, int64_t startT, int64_t endT, int state) {
  windowStart = startT;
  windowEnd = endT;
  Json save = Json::Object();
  save.Set("className", className);
  save.Set("startT", startT);
  save.Set("endT", endT);
  save.Set("state", state);
  return save;
}

// NewSave comes first because it replaces both stored documents and would wipe anything set
// earlier. Every write happens before the start, since SetDocument throws on a running game.
void EventFixture::Enter(const Json& save, bool closeStartWindows, const std::function<void()>& prepare) {
  harness.NewSave();
  harness.SetDocument("player", "/Level", kEventLevel);
  harness.SetDocument("player", "/Energy", kFullEnergy);
  if (!save.IsNull()) harness.SetDocument("player", "/" + saveNode, save);
  if (prepare) prepare();
  // The window is read only here, after prepare, so prepare may still move windowStart and
  // windowEnd. If nothing set them, the calendar gets a window from 0 to 0.
  FeatureRun(harness).Calendar({{.id = calendarId, .code = calendarCode, .startT = windowStart, .endT = windowEnd}});
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  if (closeStartWindows) CloseStartWindows(harness);
}

void EventFixture::Reload(bool closeStartWindows) {
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  if (closeStartWindows) CloseStartWindows(harness);
}

Json EventFixture::StoredNode() { return GameData::PlayerData()[saveNode]; }

int EventFixture::Player(const char* node) { return GameData::PlayerData()[node].Int(); }

bool EventFixture::Queued(const std::string& window) {
  for (const std::string& name : PopManager::PendingWindows()) {
    if (name == window) return true;
  }
  return UIManager::IsWindowOpen(window);
}

void EventFixture::CloseAll() { test::CloseOpenWindows(harness); }

bool EventFixture::Shows(const std::string& text) {
  for (const Json& shown : harness.Screen()["texts"].Items()) {
    if (shown.String() == text) return true;
  }
  return false;
}

}  // namespace test
