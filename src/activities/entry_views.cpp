#include "activities/entry_views.h"

#include "engine/scene/widgets.h"
#include "ui/main_screen/main_scene.h"

namespace ActivityViews {
namespace {

engine::Node MainButton(std::string_view name) {
  if (!ui::SceneBuilt()) return {};
  ui::MainScene& scene = ui::Scene();
  if (engine::Node button = scene.leftUI.TryFind(name)) return button;
  return scene.rightUI.TryFind(name);
}

engine::Node BoardButton(std::string_view name) {
  if (!ui::SceneBuilt()) return {};
  const engine::Node bar = ui::Scene().cookArea.TryFind("boardBar");
  return bar ? bar.TryFind(name) : engine::Node();
}

engine::Node EventBar() {
  if (!ui::SceneBuilt()) return {};
  return ui::Scene().cookArea.TryFind("weeklyActivityPanel");
}

}  // namespace

void ShowMainEntry(std::string_view name, bool shown) {
  if (const engine::Node button = MainButton(name)) button.SetActive(shown);
}

void ShowBoardEntry(std::string_view name, bool shown) {
  if (const engine::Node button = BoardButton(name)) button.SetActive(shown);
}

void ShowEntry(std::string_view name, bool shown) {
  ShowMainEntry(name, shown);
  ShowBoardEntry(name, shown);
}

bool MainEntryShown(std::string_view name) {
  const engine::Node button = MainButton(name);
  return button && button.Active();
}

void SetBadge(std::string_view name, bool board, bool shown, const std::string& text) {
  const engine::Node button = board ? BoardButton(name) : MainButton(name);
  if (!button) return;
  const engine::Node dot = button.TryFind("redPoint");
  if (!dot) return;
  dot.SetActive(shown);
  if (const engine::Label count = dot.TryFind("redPointNum")) count.SetText(shown ? text : std::string());
}

void SetBadges(std::string_view name, int count) {
  const bool shown = count >= 1;
  const std::string text = shown ? std::to_string(count) : std::string();
  SetBadge(name, false, shown, text);
  SetBadge(name, true, shown, text);
}

void ShowEventBar() {
  if (const engine::Node bar = EventBar()) bar.SetActive(true);
}

void RefreshEventBar() {
  const engine::Node bar = EventBar();
  if (!bar) return;
  bool any = false;
  for (const engine::Node& child : bar.Children()) any = any || child.Active();
  bar.SetActive(any);
}

}  // namespace ActivityViews
