/*
 * Clears what stands over the town after a start, either with taps on close buttons or directly
 * through the window manager. The tapping way can note what each window read, and `NoticesSeen`
 * later sorts those notes, relying on their form "name|text|text". Both ways wait a second of game
 * time between rounds, so that a close can finish and the next queued window can come up.
 */
#include "support/start_windows.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/platform/probe.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace test {

void CloseStartWindows(Harness& harness, std::vector<std::string>* seen) {
  // More than a start ever queues; a window that comes back each time it closes ends the loop.
  constexpr int kMostWindows = 10;
  for (int i = 0; i < kMostWindows; ++i) {
    if (GuidePage::isGuiding()) {
      // Ending a tutorial lets out the windows that it held back.
      GuidePage::StopStep();
      harness.Wait(1);
    }
    const Json windows = harness.Screen()["windows"];
    if (windows.Empty()) break;
    // The last name in the list is taken as the top window.
    const std::string close = windows[windows.Size() - 1].String() + "/closeBtn";
    const std::optional<engine::probe::ShownControl> button = engine::probe::FindControl(close, 0);
    if (!button || button->covered || !button->interactable) break;
    if (seen) {
      // Noted before the tap, while the window's texts are still on the screen.
      std::string shown = windows[windows.Size() - 1].String();
      for (const Json& text : harness.Screen()["texts"].Items()) shown += "|" + text.String();
      seen->push_back(std::move(shown));
    }
    harness.Tap(close);
    harness.Wait(1);
  }
  // The last close may have started a tutorial after the loop's own check for one.
  if (GuidePage::isGuiding()) GuidePage::StopStep();
}

std::vector<std::string> NoticesSeen(const std::vector<std::string>& seen, std::string_view window,
                                     std::string_view endText) {
  std::vector<std::string> notices;
  // The "|" makes the name match whole: "NoticePage_1" does not take "NoticePage_10|...".
  const std::string prefix = std::string(window) + "|";
  for (const std::string& shown : seen) {
    if (!shown.starts_with(prefix)) continue;
    notices.emplace_back(shown.find(endText) != std::string::npos ? "end" : "start");
  }
  return notices;
}

void CloseOpenWindows(Harness& harness) {
  for (int i = 0; i < 6 && !UIManager::OpenWindowNames().empty(); ++i) {
    for (const std::string& name : UIManager::OpenWindowNames()) UIManager::FindWindow(name)->CloseWindow();
    harness.Wait(1);
  }
}

}  // namespace test
