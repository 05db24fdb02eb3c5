#include "events/framework/event_bar.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"
#include "ui/main_screen/main_scene.h"

namespace events::EventBar {
namespace {

constexpr const char* kPanelName = "weeklyActivityPanel";
constexpr const char* kWidgetLayout = "CookSlider";

struct Widgets {
  std::map<std::string, engine::Ref<BaseCookAtivitySlider>, std::less<>> byName;
};

Widgets& Built() { return engine::RunState<Widgets>(); }

}  // namespace

engine::Node Panel() {
  if (!ui::SceneBuilt()) return {};
  const engine::Node bar = ui::Scene().cookArea.TryFind("boardBar");
  if (!bar) return {};
  if (const engine::Node panel = bar.TryFind(kPanelName)) return panel;
  // The bar's own layout leaves the event widgets to this one, built once a run, hidden until a widget shows.
  const engine::Node panel = engine::Instantiate("EventBar", bar);
  if (!panel) return {};
  panel.SetName(kPanelName);
  panel.SetActive(false);
  return panel;
}

BaseCookAtivitySlider* FindWidget(std::string_view name) {
  const auto found = Built().byName.find(name);
  return found == Built().byName.end() ? nullptr : found->second.Get();
}

BaseCookAtivitySlider* BuildWidget(const std::string& name, std::string_view icon,
                                   BaseCookAtivitySlider& (*make)(engine::Node root)) {
  const engine::Node panel = Panel();
  if (!panel) return nullptr;
  const engine::Node root = engine::Instantiate(kWidgetLayout, panel.Find("widgets/content"));
  if (!root) {
    engine::LogError("the event widget {} cannot be built", name);
    return nullptr;
  }
  root.SetName(name);
  // Out of the bar's column until its event shows it.
  root.SetActive(false);
  if (const engine::Image picture = root.TryFind("icon")) picture.SetSprite(icon);
  BaseCookAtivitySlider& widget = make(root);
  Built().byName.insert_or_assign(name, engine::Ref<BaseCookAtivitySlider>(&widget));
  return &widget;
}

BaseCookAtivitySlider* Widget(const std::string& name, std::string_view icon) {
  if (BaseCookAtivitySlider* found = FindWidget(name)) return found;
  return BuildWidget(name, icon,
                     [](engine::Node root) -> BaseCookAtivitySlider& { return root.Add<BaseCookAtivitySlider>(); });
}

void RefreshEventPanel() {
  const engine::Node panel = Panel();
  if (!panel) return;
  bool any = false;
  for (const engine::Node& child : panel.Find("widgets/content").Children()) {
    if (const BaseCookAtivitySlider* widget = child.Get<BaseCookAtivitySlider>()) {
      any = any || widget->Shown();
    } else {
      any = any || child.Active();
    }
  }
  panel.SetActive(any);
}

engine::Button SideButton(std::string_view name) {
  if (!ui::SceneBuilt()) return {};
  ui::MainScene& scene = ui::Scene();
  if (const engine::Node left = scene.leftUI.TryFind(name)) return left;
  return scene.rightUI.TryFind(name);
}

}  // namespace events::EventBar
