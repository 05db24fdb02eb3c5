// Every window, opened on a late save with the events of the calendar running, closed, unloaded and opened again,
// comes back as it was the first time: no error on the way, and the same texts shown.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/platform/probe.h"
#include "gallery/samples.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace ui_test {
namespace {

using engine::Json;

// A window that has not shown after this many frames counts as one that does not open on this save.
constexpr int kFramesToOpen = 120;
// A closed window is unloaded three seconds after its close.
constexpr int kMostFramesToUnload = 300;

/// Noon of a Friday in the local calendar's second week, when four board events roll drops beside the seasons.
int64_t EventsRunning() {
  std::tm noon{};
  noon.tm_year = 2027 - 1900;
  noon.tm_mday = 8;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&noon));
}

/// The window's texts, with the figures of its countdowns left out: the second opening comes seconds after the first.
std::vector<std::string> WindowTexts(const std::string& name) {
  const ui::BaseWindow* window = UIManager::FindWindow(name);
  std::vector<std::string> texts = window ? engine::probe::ShownTextsIn(window->Root()) : std::vector<std::string>{};
  static const std::regex kCountdown("[0-9]+(日|时|分|秒)");
  for (std::string& text : texts) text = std::regex_replace(text, kCountdown, "#$1");
  return texts;
}

const gallery::Sample* SampleOf(const std::string& window) {
  for (const gallery::Sample& sample : gallery::Samples()) {
    if (sample.window == window) return &sample;
  }
  return nullptr;
}

class WindowRebuild : public ::testing::Test {
 protected:
  WindowRebuild() : harness({.seed = 5, .at = EventsRunning(), .rollingCalendar = true}) {}

  void StartLate() {
    harness.NewSave();
    const Json player = harness.Get("player");
    player.Set("Level", 40);
    player.Set("Coin", 200000);
    player.Set("Gem", 4000);
    player.Set("Energy", 500);
    harness.SetDocument("player", "", player);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    test::CloseStartWindows(harness);
    harness.Wait(1);
    test::CloseStartWindows(harness);
    harness.TakeErrors();
  }

  /// Opens a window with its sample's arguments and lets its opening play out; whether it shows.
  bool Open(const std::string& name) {
    const gallery::Sample* sample = SampleOf(name);
    PopManager::PopWindowImmediate(name, sample && sample->args ? sample->args() : ui::WindowArgs{});
    for (int frame = 0; frame < kFramesToOpen && !UIManager::IsWindowOpen(name); ++frame) harness.Frames(1);
    harness.Frames(60);
    return UIManager::IsWindowOpen(name);
  }

  /// Closes whatever is open and waits until the window has been unloaded, unless it keeps itself.
  void CloseAndUnload(const std::string& name) {
    test::CloseStartWindows(harness);
    // A window closed by a tap anywhere, or that stays for a step of a flow, is closed as its own close does.
    if (ui::BaseWindow* window = UIManager::FindWindow(name); window && window->IsOpen()) window->CloseWindow();
    harness.Frames(1);
    test::CloseStartWindows(harness);
    for (int frame = 0; frame < kMostFramesToUnload && UIManager::FindWindow(name); ++frame) harness.Frames(1);
  }

  test::Harness harness;
};

TEST_F(WindowRebuild, EveryWindowOpenedAgainAfterItsUnloadShowsWhatItShowedFirst) {
  StartLate();
  std::vector<std::string> failures;
  int rebuilt = 0;
  for (const std::string& name : ui::RegisteredWindowClasses()) {
    if (name.ends_with('_')) continue;
    bool open = Open(name);
    if (!open) {
      // An offer that does not run on this save closes itself as it opens: its sample readies the save for it.
      const gallery::Sample* sample = SampleOf(name);
      CloseAndUnload(name);
      if (ui::BaseWindow* kept = UIManager::FindWindow(name)) kept->Root().Destroy();
      harness.Frames(1);
      if (!sample || !sample->prepare) continue;
      sample->prepare();
      open = Open(name);
      if (!open) continue;
    }
    const std::vector<std::string> first = WindowTexts(name);
    std::vector<std::string> errors = harness.TakeErrors();
    CloseAndUnload(name);
    ui::BaseWindow* stayed = UIManager::FindWindow(name);
    if (stayed && !stayed->KeptWhenClosed()) {
      failures.push_back(name + (stayed->IsOpen() ? ": did not close" : ": not unloaded after its close"));
    }
    if (!Open(name)) {
      failures.push_back(name + ": did not open again");
    } else if (const std::vector<std::string> second = WindowTexts(name); second != first) {
      std::string shown;
      for (const std::string& text : second) shown += "|" + text;
      std::string before;
      for (const std::string& text : first) before += "|" + text;
      failures.push_back(name + ": shows\n  " + shown + "\nwhere it first showed\n  " + before);
    }
    for (const std::string& error : harness.TakeErrors()) errors.push_back(error);
    for (const std::string& error : errors) failures.push_back(name + ": " + error);
    CloseAndUnload(name);
    harness.TakeErrors();
    ++rebuilt;
  }
  EXPECT_GT(rebuilt, 80) << "windows opened twice";
  std::string all;
  for (const std::string& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << all;
}

}  // namespace
}  // namespace ui_test
