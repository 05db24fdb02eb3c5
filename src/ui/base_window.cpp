/*
 * Drives a window's opening and closing and keeps the table that maps layout names to window
 * classes. An opening shows the root, restarts the panel's pop-in and hides the HUD before the
 * page's own hooks run. A close hides the root first, then runs the hook and reports to UIManager
 * and PopManager. Whether the HUD returns is not stored anywhere: it is worked out at each close
 * from the page panel's active children.
 */
#include "ui/base_window.h"

#include <algorithm>
#include <map>

#include "core/audio/audio_manager.h"
#include "engine/motion/tween.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

constexpr float kPopInScale = 0.65f;
constexpr float kPopInSeconds = 0.35f;

/// Filled by the registration lines of the window classes, before the game starts.
std::map<std::string, WindowFactory, std::less<>>& Classes() {
  // Built at the first call, because registrations run during static initialisation, whose order
  // across source files is not fixed.
  static std::map<std::string, WindowFactory, std::less<>> classes;
  return classes;
}

}  // namespace

BaseWindow::BaseWindow(engine::Node root) : Component(std::move(root)) {}

// The result is a null node when the root has no children, so callers test it before scaling.
engine::Node BaseWindow::Panel() const {
  if (const engine::Node panel = Root().TryFind("panel")) return panel;
  const std::vector<engine::Node> children = Root().Children();
  return children.empty() ? engine::Node() : children.front();
}

void BaseWindow::OnStart() {
  if (closeBtn) closeBtn.OnClick([this] { CloseWindow(); });
}

void BaseWindow::OnDestroy() { PopManager::RemovePopWindow(madeAs); }

void BaseWindow::PopUpWindow(WindowArgs args, engine::Action action) {
  Root().SetActive(true);
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  UIManager::HideDropDownList();
  const engine::Node panel = Panel();
  // Ends a pop-in still running from an earlier opening, which would fight the new one over the
  // panel's scale.
  if (panel) engine::KillTweens(panel);
  AudioManager::PlaySound("sfxWindowPop");
  Root().MoveToLast();
  if (panel) {
    panel.SetScale(kPopInScale);
    engine::ScaleTo(panel, 1, kPopInSeconds).Eased(engine::Ease::kOutBack).OnDone([action] {
      if (action) action();
    });
  }
  UIManager::ShowHideHud(false);
  ActionWhenOpenWindow(args);
  RefreshTime();
}

void BaseWindow::CloseWindow() {
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  UIManager::HideDropDownList();
  if (const engine::Node panel = Panel()) {
    engine::KillTweens(panel);
    // A pop-in cut short leaves the panel somewhere between 0.65 and full size.
    panel.SetScale(1);
  }
  // Has to precede RestoreHudWhenNoWindow, which would otherwise count this window as still open
  // and leave the HUD hidden.
  Root().SetActive(false);
  // The name first: a close hook may end the window.
  const std::string name = Name();
  ActionWhenCloseWindow();
  UIManager::NoteWindowClosed(*this);
  RestoreHudWhenNoWindow();
  PopManager::OnPopWindowClose(name);
}

void RestoreHudWhenNoWindow() {
  const engine::Node panel = UIManager::PagePanel();
  if (!panel) return;
  for (const engine::Node& child : panel.Children()) {
    if (child.Active()) return;
  }
  UIManager::ShowHideHud(true);
}

// ---- The classes of the windows ----

bool RegisterWindowClass(std::string name, WindowFactory factory) {
  // A name registered twice keeps the later factory; the result is true only for a new name.
  return Classes().insert_or_assign(std::move(name), std::move(factory)).second;
}

const WindowFactory* FindWindowClass(std::string_view name) {
  const auto& classes = Classes();
  if (const auto exact = classes.find(name); exact != classes.end()) return &exact->second;
  const WindowFactory* best = nullptr;
  size_t bestLength = 0;
  // An exact name has already won above. With "A_" and "A_B_" registered, "A_B_3" matches both and
  // gets "A_B_", the longer one.
  for (const auto& [family, factory] : classes) {
    if (family.ends_with('_') && name.starts_with(family) && family.size() > bestLength) {
      best = &factory;
      bestLength = family.size();
    }
  }
  return best;
}

std::vector<std::string> RegisteredWindowClasses() {
  std::vector<std::string> names;
  for (const auto& entry : Classes()) names.push_back(entry.first);
  return names;
}

}  // namespace ui
