// Stand-ins for the main screen and the window framework, until they are built: windows are only noted by name,
// the HUD has no parts yet. Delete this file when the real ones land.
#include <algorithm>
#include <map>

#include "engine/base/run_state.h"
#include "engine/scene/scene.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/profile/personl_controller.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

// What PopManager, UIManager and LoadingPage share. Both lists hold bare names in order of
// arrival, so the last entry of open is the current window.
struct Noted {
  std::vector<std::string> open;
  std::vector<std::string> pending;
  bool loading = false;
  bool block = false;
  UIManager::Hud hud;
};

Noted& Windows() { return engine::RunState<Noted>(); }

// A function-local static is built at the first call, so a window registered during static
// initialisation finds a ready map whatever order the source files are initialised in.
std::map<std::string, ui::WindowFactory>& Classes() {
  static std::map<std::string, ui::WindowFactory> classes;
  return classes;
}

}  // namespace

namespace ui {

BaseWindow::BaseWindow(engine::Node root) : Component(std::move(root)) {}
// The window's own opening hook runs before the caller's action, which may be empty.
void BaseWindow::PopUpWindow(WindowArgs args, engine::Action action) {
  // TODO(unbuilt)
  ActionWhenOpenWindow(args);
  if (action) action();
}
void BaseWindow::ActionWhenCloseWindow() {
  // TODO(unbuilt)
}
// The name leaves the open list last, so a listed window still counts as open while its closing
// hook runs.
void BaseWindow::CloseWindow() {
  // TODO(unbuilt)
  Root().SetActive(false);
  ActionWhenCloseWindow();
  PopManager::OnPopWindowClose(Name());
}
engine::Node BaseWindow::Panel() const {
  // TODO(unbuilt)
  const std::vector<engine::Node> children = Root().Children();
  // A root without children gives an empty node.
  return children.empty() ? engine::Node() : children.front();
}
void BaseWindow::OnStart() {
  // TODO(unbuilt)
}
void BaseWindow::OnHidden() {
  // TODO(unbuilt)
}

// Registering a name again replaces the earlier factory.
bool RegisterWindowClass(std::string name, WindowFactory factory) {
  // TODO(unbuilt)
  Classes()[std::move(name)] = std::move(factory);
  return true;
}

const WindowFactory* FindWindowClass(std::string_view name) {
  // TODO(unbuilt)
  const auto found = Classes().find(std::string(name));
  // The pointer leads into the map itself. Map entries don't move, so it outlasts later
  // registrations, but registering the same name again changes the factory it points to.
  return found == Classes().end() ? nullptr : &found->second;
}

std::vector<std::string> RegisteredWindowClasses() {
  // TODO(unbuilt)
  std::vector<std::string> names;
  // The map is ordered by key, so the names come out sorted and not in order of registration.
  for (const auto& [name, factory] : Classes()) names.push_back(name);
  return names;
}

}  // namespace ui

namespace PopManager {

// Only queues the name. Asking twice queues it twice.
void PopWindow(const std::string& windowName, ui::WindowArgs, engine::Action) {
  // TODO(unbuilt)
  Windows().pending.push_back(windowName);
}
// Goes straight to the open list and leaves a pending entry of the same name where it is.
void PopWindowImmediate(const std::string& windowName, ui::WindowArgs args) {
  // TODO(unbuilt)
  UIManager::OpenWindow(windowName, std::move(args));
}
// Erases every entry equal to the name: with A, B, A open, closing A leaves only B. A name that
// isn't listed changes nothing.
void OnPopWindowClose(const std::string& windowName) {
  // TODO(unbuilt)
  std::erase(Windows().open, windowName);
}
void OnSceneSwitch() {
  // TODO(unbuilt)
}
void Resume() {
  // TODO(unbuilt)
}
void RemovePopWindow(const std::string& windowName) {
  // TODO(unbuilt)
  std::erase(Windows().pending, windowName);
}
// The window opened last, or an empty string when none is open.
std::string CurrentWindow() {
  // TODO(unbuilt)
  return Windows().open.empty() ? std::string() : Windows().open.back();
}
std::vector<std::string> PendingWindows() {
  // TODO(unbuilt)
  return Windows().pending;
}

}  // namespace PopManager

namespace UIManager {

void OpenWindow(const std::string& windowName, ui::WindowArgs, engine::Action) {
  // TODO(unbuilt)
  Windows().open.push_back(windowName);
}
void OpenWindowCanRepeat(const std::string& windowName, ui::WindowArgs args) {
  // TODO(unbuilt)
  OpenWindow(windowName, std::move(args));
}
void ShowDetail(int, bool) {
  // TODO(unbuilt)
}
void ChangePage(const engine::Node&, bool) {
  // TODO(unbuilt)
}
// Answers null for any name, so callers need a branch for no window, as the shop and community
// tutorials have.
ui::BaseWindow* FindWindow(std::string_view) {
  // TODO(unbuilt)
  return nullptr;
}
// Goes by the noted names, not by whether a node is active.
bool IsWindowOpen(std::string_view windowName) {
  // TODO(unbuilt)
  return std::find(Windows().open.begin(), Windows().open.end(), windowName) != Windows().open.end();
}
std::vector<std::string> OpenWindowNames() {
  // TODO(unbuilt)
  return Windows().open;
}
void RefreshWindow(std::string_view) {
  // TODO(unbuilt)
}
engine::Node PagePanel() {
  // TODO(unbuilt)
  return engine::SceneRoot();
}

void Init() {
  // TODO(unbuilt)
}
const Hud& HudParts() {
  // TODO(unbuilt)
  return Windows().hud;
}
void CheckTaskRedPoint() {
  // TODO(unbuilt)
}
void CheckRedPoint() {
  // TODO(unbuilt)
}
void RefreshAdCard() {
  // TODO(unbuilt)
}

}  // namespace UIManager

namespace LoadingPage {

// Loading and block are separate flags, and setting one leaves the other as it was.
void ShowLoading(bool isShow) {
  // TODO(unbuilt)
  Windows().loading = isShow;
}
void ShowBlock(bool isShow) {
  // TODO(unbuilt)
  Windows().block = isShow;
}
bool IsLoadingShown() {
  // TODO(unbuilt)
  return Windows().loading;
}
bool IsBlockShown() {
  // TODO(unbuilt)
  return Windows().block;
}

}  // namespace LoadingPage

namespace PersonlController {

void UnlockAvatarBorder(const std::string&) {
  // TODO(unbuilt)
}

}  // namespace PersonlController
