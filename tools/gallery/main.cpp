// gallery: opens every window with sample state and writes one PNG each, contact sheets of all windows, and sheets of
// every board piece by chain. Exits 1 when a window does not show or the game logs a warning or an error.
//
//   build/bin/gallery OUT_DIR [WINDOW...]
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/art/picture.h"
#include "samples.h"
#include "sheet.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

/// Windows that have a class of their own, with their samples; variant families only through their samples.
std::vector<gallery::Sample> WindowsToShow(const std::set<std::string>& only) {
  std::map<std::string, gallery::Sample> chosen;
  for (const std::string& name : ui::RegisteredWindowClasses()) {
    if (!name.ends_with('_')) chosen[name] = {name, {}, {}};
  }
  for (const gallery::Sample& sample : gallery::Samples()) chosen[sample.window] = sample;
  std::vector<gallery::Sample> windows;
  for (auto& [name, sample] : chosen) {
    if (only.empty() || only.contains(name)) windows.push_back(sample);
  }
  return windows;
}

/// What the run queued meanwhile over the sample (a season's notice, an offer) is closed, as a player would close it,
/// with any tutorial step that it leads to, so that the picture shows the sample and not what covers it.
void CloseWindowsAbove(test::Harness& harness, const std::string& window) {
  constexpr int kMostWindows = 10;
  for (int i = 0; i < kMostWindows; ++i) {
    if (GuidePage::isGuiding()) {
      GuidePage::StopStep();
      harness.Wait(0.5);
    }
    const std::vector<std::string> open = UIManager::OpenWindowNames();
    if (open.empty() || open.back() == window) return;
    ui::BaseWindow* top = UIManager::FindWindow(open.back());
    if (!top) return;
    top->CloseWindow();
    harness.Wait(0.5);
  }
}

/// Each window is shown in a run of its own on a new save, so that nothing an earlier one opened or changed shows.
bool ShowWindow(test::Harness& harness, const gallery::Sample& sample, const std::string& file) {
  try {
    if (harness.Running()) harness.Stop();
    harness.NewSave();
    if (!harness.Start()) {
      fmt::print(stderr, "gallery: the game did not enter before {}\n", sample.window);
      return false;
    }
    if (sample.prepare) sample.prepare();
    PopManager::PopWindowImmediate(sample.window, sample.args ? sample.args() : ui::WindowArgs{});
    harness.Wait(sample.wait);
    if (!UIManager::IsWindowOpen(sample.window)) {
      fmt::print(stderr, "gallery: {} is registered but did not show\n", sample.window);
      return false;
    }
    CloseWindowsAbove(harness, sample.window);
    harness.Shot(file);
    if (ui::BaseWindow* window = UIManager::FindWindow(sample.window)) window->CloseWindow();
    harness.Wait(0.3);
    // Ending the run takes the window's layout down too, and what that logs is the window's fault as well.
    std::vector<std::string> errors = harness.TakeErrors();
    harness.Stop();
    errors.insert(errors.end(), harness.StopErrors().begin(), harness.StopErrors().end());
    for (const std::string& error : errors) fmt::print(stderr, "gallery: {}: {}\n", sample.window, error);
    return errors.empty();
  } catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}: {}\n", sample.window, error.what());
    return false;
  }
}

std::vector<gallery::SheetEntry> PiecesByChain() {
  std::map<int, std::vector<std::string>> chains;
  for (const std::string& key : engine::PictureKeys("Piece/")) {
    const std::string id = key.substr(6);
    if (id.empty() || !std::all_of(id.begin(), id.end(), ::isdigit)) continue;
    chains[std::stoi(id) / 100].push_back(key);
  }
  constexpr size_t kColumns = 12;
  std::vector<gallery::SheetEntry> entries;
  for (auto& [chain, keys] : chains) {
    std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
      return std::stoi(a.substr(6)) < std::stoi(b.substr(6));
    });
    for (const std::string& key : keys) entries.push_back({key.substr(6), "", key});
    while (entries.size() % kColumns != 0) entries.push_back({});
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    fmt::print(stderr, "Usage: gallery OUT_DIR [WINDOW...]\n");
    return argc < 2 ? 2 : 0;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const std::set<std::string> only(argv + 2, argv + argc);

  test::Harness harness(test::Harness::Options{.strict = true, .rollingCalendar = true});
  harness.NewSave();
  if (!harness.Start()) {
    fmt::print(stderr, "gallery: the game did not enter\n");
    return 1;
  }
  int failures = 0;
  std::vector<gallery::SheetEntry> shots;
  for (const gallery::Sample& sample : WindowsToShow(only)) {
    const std::string file = (out / (sample.window + ".png")).string();
    if (ShowWindow(harness, sample, file)) {
      shots.push_back({sample.window, file, ""});
    } else {
      ++failures;
    }
  }
  gallery::WriteSheets(shots, (out / "windows").string(), 4, 2, 300, 600);
  if (only.empty()) gallery::WriteSheets(PiecesByChain(), (out / "pieces").string(), 12, 10, 105, 105);
  fmt::print("gallery: {} window(s) shown, {} failed, pictures in {}\n", shots.size(), failures, out.string());
  return failures ? 1 : 0;
}
