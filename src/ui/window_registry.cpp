#include "ui/window_registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"

namespace UIManager {
namespace {

constexpr float kPopInScale = 0.65f;
constexpr float kPopInSeconds = 0.35f;
constexpr float kPopOutScale = 0.8f;
constexpr float kPopOutSeconds = 0.2f;
/// How long a closed window is kept before it is unloaded: a window closed and opened again at once, as a page that
/// gives way to another for a moment, is not built twice, and what its close set flying has landed.
constexpr int64_t kFramesKeptClosed = 180;

struct Registry : engine::Owner {
  /// `UIManager.popDict`: registry key to window, in the order of registration.
  std::vector<std::pair<std::string, engine::Ref<ui::BaseWindow>>> popDict;
  /// Keys whose first load runs, with the arguments of every opening that waits for it.
  std::map<std::string, std::vector<ui::WindowArgs>, std::less<>> loading;
  /// Closed windows by registry key, with the frame of their close, until they are unloaded or shown again.
  std::map<std::string, int64_t, std::less<>> closed;
  bool watchingCloses = false;
  /// Window names already matched to a layout of their family: a variant's own name misses the layout index, and
  /// every miss walks the layouts' folders again.
  std::map<std::string, std::string, std::less<>> familyLayouts;
};

Registry& Windows() { return engine::RunState<Registry>(); }

/// The entry of `key`, dead or alive; null when there is none.
std::pair<std::string, engine::Ref<ui::BaseWindow>>* Entry(std::string_view key) {
  for (auto& entry : Windows().popDict) {
    if (entry.first == key) return &entry;
  }
  return nullptr;
}

/// The layout that builds `name`: its own, else that of the longest family prefix ending in "_".
std::string LayoutKey(std::string_view name) {
  auto& known = Windows().familyLayouts;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  if (engine::HasLayout(name)) return std::string(name);
  for (size_t end = name.size(); end-- > 0;) {
    if (name[end] == '_' && engine::HasLayout(name.substr(0, end + 1))) {
      return known.emplace(std::string(name), std::string(name.substr(0, end + 1))).first->second;
    }
  }
  return std::string(name);
}

ui::BaseWindow& MakeWindow(const engine::Node& node, std::string_view name) {
  if (const ui::WindowFactory* factory = ui::FindWindowClass(name)) return (*factory)(node);
  return node.Add<ui::BaseWindow>();
}

void Register(const std::string& key, ui::BaseWindow& window) {
  if (auto* entry = Entry(key)) {
    entry->second = &window;
  } else {
    Windows().popDict.emplace_back(key, &window);
  }
}

/// Whether the pop-up queue still means to show that window.
bool Queued(std::string_view key) {
  const auto holds = [key](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), key) != names.end();
  };
  return PopManager::CurrentWindow() == key || holds(PopManager::PendingWindows()) ||
         holds(PopManager::ParkedWindows());
}

/// Whether the tutorial's hand stands on a control of that window: it goes home only when the tutorial moves on.
bool HoldsTheTutorialsHand(const engine::Node& root) {
  for (engine::Node at = guide::State().clickPointer; at; at = at.Parent()) {
    if (at == root) return true;
  }
  return false;
}

/// Unloads the windows that have stayed closed long enough; their pictures, items and scripts go with them.
void UnloadClosedWindows() {
  Registry& registry = Windows();
  if (registry.closed.empty()) return;
  bool unloaded = false;
  const int64_t now = engine::FrameCount();
  std::erase_if(registry.closed, [&](const auto& closed) {
    const auto& [key, at] = closed;
    if (now - at < kFramesKeptClosed) return false;
    ui::BaseWindow* window = FindWindow(key);
    if (!window || window->IsOpen()) return true;
    if (window->KeptWhenClosed()) return true;
    // A tutorial may point into a window that it closed and opens again; the windows wait for its end. While the
    // loading overlay shows, a request that a closed window sent may still answer into it.
    if (registry.loading.contains(key) || Queued(key) || GuidePage::isGuiding() || LoadingPage::IsLoadingShown() ||
        HoldsTheTutorialsHand(window->Root())) {
      return false;
    }
    window->Root().Destroy();
    unloaded = true;
    return true;
  });
  if (unloaded) engine::ReturnFreedMemory();
}

/// Builds the layout of `name` under `panel` on the next frame, as `LoadResourceFromADB` does; `hidden` builds it with
/// its own flag off.
void BuildLayoutLater(const std::string& name, const engine::Node& panel, engine::Action complete,
                      std::function<void(engine::Node)> success, engine::Action fail, bool hidden) {
  engine::InstantiateLater(
      &Windows(), LayoutKey(name), panel,
      [name, complete, success, fail](engine::Node node) {
        if (complete) complete();
        if (!node) {
          if (fail) fail();
          return;
        }
        node.SetName(engine::ReplaceAll(name, "(Clone)", ""));
        if (success) success(node);
      },
      hidden);
}

void EndLoadOverlay() {
  LoadingPage::ShowLoading(false);
  MapManager::SetMouseEnable(true);
}

/// Nothing is registered, the queue drops what waits for it and moves on when it was the window on turn.
void LoadFailed(const std::string& key) {
  Windows().loading.erase(key);
  PopManager::RemovePopWindow(key);
  PopManager::OnWindowLoadFailed(key);
}

/// Loads `key` from the layout of `windowName` and pops it in with every opening that waited meanwhile.
void Load(const std::string& key, const std::string& windowName, ui::WindowArgs args) {
  if (!HasWindowLayout(windowName)) {
    // A feature that is not built yet has no layout; the game goes on without its window.
    engine::LogWarning("the window {} has no layout", windowName);
    LoadFailed(key);
    return;
  }
  Windows().loading[key].push_back(std::move(args));
  LoadingPage::ShowLoading(true);
  MapManager::SetMouseEnable(false);
  // Built hidden: only what its class leaves shown draws when it pops in.
  BuildLayoutLater(
      windowName, PagePanel(), EndLoadOverlay,
      [key, windowName](engine::Node node) {
        std::vector<ui::WindowArgs> waiting = std::move(Windows().loading[key]);
        Windows().loading.erase(key);
        // The window waits hidden while its class sets it up, so that only what its state shows is drawn when it
        // pops in: a tab, a look or a button that the class hides at once costs nothing.
        ui::BaseWindow& window = MakeWindow(node, windowName);
        Register(key, window);
        const engine::Ref<ui::BaseWindow> held(&window);
        for (ui::WindowArgs& each : waiting) {
          if (held) held->PopUpWindow(std::move(each));
        }
      },
      [key] {
        engine::LogWarning("the window {} could not be loaded", key);
        LoadFailed(key);
      },
      true);
}

}  // namespace

void OpenWindow(const std::string& windowName, ui::WindowArgs args, engine::Action) {
  if (ui::BaseWindow* window = FindWindow(windowName)) {
    window->PopUpWindow(std::move(args));
    return;
  }
  if (auto waiting = Windows().loading.find(windowName); waiting != Windows().loading.end()) {
    waiting->second.push_back(std::move(args));
    return;
  }
  Load(windowName, windowName, std::move(args));
}

void OpenWindowCanRepeat(const std::string& windowName, ui::WindowArgs args) {
  for (int copy = 0;; ++copy) {
    const std::string key = fmt::format("{}_{}", windowName, copy);
    if (auto waiting = Windows().loading.find(key); waiting != Windows().loading.end()) {
      // A copy on its way to the screen counts as shown.
      continue;
    }
    ui::BaseWindow* window = FindWindow(key);
    if (!window) {
      Load(key, windowName, std::move(args));
      return;
    }
    if (!window->IsOpen()) {
      window->PopUpWindow(std::move(args));
      return;
    }
  }
}

void ShowDetail(int id, bool showSell) {
  const ItemDatabase::ItemInfo& info = GameConfig::Database().groupDatabase.GetInfo(id);
  if (info.boxInfo && info.boxInfo->showProbability) {
    PopManager::PopWindowImmediate("ProbabilityPage", {id});
  } else {
    OpenWindowCanRepeat("DetailPage", {id, showSell});
  }
}

void ChangePage(const engine::Node& page, bool isShow) {
  if (!page) return;
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  // What scales is the page's frame, named "panel", or else its first child.
  engine::Node panel = page.TryFind("panel");
  if (!panel) {
    const std::vector<engine::Node> children = page.Children();
    panel = children.empty() ? page : children.front();
  }
  engine::KillTweens(panel);
  // A page fades as a whole only when its layout marks it with a "fadeGroup".
  const bool fades = static_cast<bool>(page.TryFind("fadeGroup"));
  LoadingPage::ShowBlock(true);
  if (isShow) {
    if (fades) page.SetOpacity(1);
    page.SetActive(true);
    AudioManager::PlaySound("sfxWindowPop");
    page.MoveToLast();
    panel.SetScale(kPopInScale);
    engine::ScaleTo(panel, 1, kPopInSeconds).Eased(engine::Ease::kOutBack).OnDone([] {
      LoadingPage::ShowBlock(false);
    });
    return;
  }
  if (fades) engine::FadeTo(page, 0, kPopOutSeconds).Eased(engine::Ease::kInCubic);
  engine::ScaleTo(panel, kPopOutScale, kPopOutSeconds).Eased(engine::Ease::kInCubic).OnDone([page] {
    page.SetActive(false);
    LoadingPage::ShowBlock(false);
  });
}

void LoadResourceFromADB(const std::string& name, const engine::Node& panel, engine::Action complete,
                         std::function<void(engine::Node)> success, engine::Action fail) {
  BuildLayoutLater(name, panel, std::move(complete), std::move(success), std::move(fail), false);
}

bool HasWindowLayout(std::string_view windowName) { return engine::HasLayout(LayoutKey(windowName)); }

void LoadPage(const std::string& page, engine::Action callback) {
  LoadingPage::ShowLoading(true);
  MapManager::SetMouseEnable(false);
  LoadResourceFromADB(page, PagePanel(), EndLoadOverlay,
                      [callback](engine::Node) {
                        if (callback) callback();
                      },
                      {});
}

void LoadPage(const std::string& page, std::function<void(engine::Node)> success, engine::Action fail) {
  LoadResourceFromADB(page, PagePanel(), {}, std::move(success), std::move(fail));
}

// ---- The registry ----

ui::BaseWindow* FindWindow(std::string_view windowName) {
  auto* entry = Entry(windowName);
  return entry ? entry->second.Get() : nullptr;
}

bool IsWindowOpen(std::string_view windowName) {
  const ui::BaseWindow* window = FindWindow(windowName);
  return window && window->IsOpen();
}

std::vector<std::string> OpenWindowNames() {
  std::vector<std::pair<int, std::string>> shown;
  for (const auto& [key, window] : Windows().popDict) {
    if (window && window->IsOpen()) shown.emplace_back(window->Root().SiblingIndex(), key);
  }
  std::sort(shown.begin(), shown.end());
  std::vector<std::string> names;
  for (auto& each : shown) names.push_back(std::move(each.second));
  return names;
}

void RefreshWindow(std::string_view windowName) {
  if (ui::BaseWindow* window = FindWindow(windowName)) window->RefreshWindow();
}

void CloseIfOpen(std::string_view windowName) {
  ui::BaseWindow* window = FindWindow(windowName);
  if (!window || !window->IsOpen()) return;
  if (const engine::Button close = window->Root().TryFind("closeBtn")) {
    close.Click();
  } else {
    window->CloseWindow();
  }
}

engine::Node PagePanel() { return ui::Scene().pagePanel; }

void NoteWindowClosed(const ui::BaseWindow& window) {
  Registry& registry = Windows();
  for (const auto& [key, held] : registry.popDict) {
    if (held.Get() != &window) continue;
    registry.closed.insert_or_assign(key, engine::FrameCount());
    if (!registry.watchingCloses) {
      registry.watchingCloses = true;
      engine::On(engine::Phase::kLate).Add(&registry, [] { UnloadClosedWindows(); });
    }
    return;
  }
}

}  // namespace UIManager
