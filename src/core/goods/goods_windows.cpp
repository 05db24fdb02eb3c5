/*
 * Closes a loaded, open window or hides a HUD button, and does nothing when its target is not
 * there.
 */
#include "core/goods/goods_windows.h"

#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace GameConfig {

void CloseLoadedWindow(std::string_view windowName) {
  ui::BaseWindow* window = UIManager::FindWindow(windowName);
  if (!window || !window->IsOpen()) return;
  if (const engine::Button close = window->Root().TryFind("closeBtn")) {
    close.Click();
  } else {
    // Without such a button the window is closed directly.
    window->CloseWindow();
  }
}

void HideHudButton(const engine::Node& button) {
  if (button) button.SetActive(false);
}

}  // namespace GameConfig
