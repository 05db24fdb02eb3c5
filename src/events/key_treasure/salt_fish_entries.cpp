// The entries over the main screen's and the board's present controls: the button that the main screen's layout
// keeps for the event, and the widget built into the board's bar on first need.
#include "events/key_treasure/salt_fish_entries.h"

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "events/key_treasure/salt_fish_cook_slider.h"
#include "town/tutorial/guide_page.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace key_treasure {
namespace {

constexpr const char* kPage = "SaltFishPage";
constexpr const char* kWidgetLayout = "SaltFishCookSlider";
/// The tutorial's step past the rules, which ends it.
constexpr int kLastGuideStep = 2;

struct GuideState {
  int step = -1;
};

engine::Button Button() {
  if (!ui::SceneBuilt()) return {};
  return ui::Scene().leftUI.TryFind("btn_saltFish");
}

engine::Label ButtonCountdown() {
  const engine::Button button = Button();
  return button ? engine::Label(button.TryFind("tmp_saltFishTimer")) : engine::Label();
}

SaltFishCookSlider* BuildWidget() {
  if (SaltFishCookSlider* widget = Widget()) return widget;
  if (!ui::SceneBuilt()) return nullptr;
  const engine::Node bar = ui::Scene().cookArea.TryFind("boardBar");
  if (!bar) return nullptr;
  const engine::Node root = engine::Instantiate(kWidgetLayout, bar);
  return root ? &root.Add<SaltFishCookSlider>() : nullptr;
}

void OpenPage() { PopManager::PopWindow(kPage); }

/// Closes the page and destroys it a moment later, with whatever of it the queue still holds.
void CloseAndDestroyPage() {
  PopManager::RemovePopWindow(kPage);
  ui::BaseWindow* page = UIManager::FindWindow(kPage);
  if (!page) return;
  page->CloseWindow();
  const engine::Node root = page->Root();
  TimerManager::Delay(0.1f, [root] {
    if (root) root.Destroy();
  });
}

}  // namespace

void ShowEntries() {
  if (const engine::Button button = Button()) {
    button.SetActive(true);
    button.OnClick(OpenPage);
  }
  if (SaltFishCookSlider* widget = BuildWidget()) {
    widget->AddEvent(OpenPage);
    widget->Refresh(true);
  }
}

void UpdateEntries(int64_t left) {
  if (SaltFishCookSlider* widget = Widget()) widget->UpdateTime(left);
  if (const engine::Label countdown = ButtonCountdown()) countdown.SetText(TimerManager::RefreshTimer(left));
}

void HideEntries() {
  CloseAndDestroyPage();
  if (SaltFishCookSlider* widget = Widget()) widget->Refresh(false);
  if (const engine::Button button = Button()) button.SetActive(false);
}

void RefreshWidget() {
  SaltFishCookSlider* widget = Widget();
  if (widget && widget->Root().Active()) widget->Refresh(true);
}

SaltFishCookSlider* Widget() {
  if (!ui::SceneBuilt()) return nullptr;
  const engine::Node bar = ui::Scene().cookArea.TryFind("boardBar");
  const engine::Node root = bar ? bar.TryFind(kWidgetLayout) : engine::Node();
  return root ? root.Get<SaltFishCookSlider>() : nullptr;
}

engine::Node EntryButton() { return Button(); }

/// The last step of the event's tutorial that this run showed; -1 for none.
static int& GuideStep() { return engine::RunState<GuideState>().step; }

void StartGuide(int step, const engine::Node& control) {
  GuideStep() = step;
  GuidePage::CheckSaltFishGuide(step, control);
}

bool Guiding() { return GuideStep() >= 0 && GuideStep() < kLastGuideStep && GuidePage::isGuiding(); }

}  // namespace key_treasure
