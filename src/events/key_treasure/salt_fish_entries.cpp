// The entries over the shared seams: the main screen's registered side entry and the board's event bar, whose
// widget slot the event registers beside its button (salt_fish_entry.cpp).
#include "events/key_treasure/salt_fish_entries.h"

#include "board/event_bar.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "engine/base/run_state.h"
#include "engine/scene/widgets.h"
#include "events/key_treasure/salt_fish_cook_slider.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace key_treasure {
namespace {

constexpr const char* kPage = "SaltFishPage";
/// The tutorial's step past the rules, which ends it.
constexpr int kLastGuideStep = 2;

struct GuideState {
  int step = -1;
};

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

int& GuideStep() { return engine::RunState<GuideState>().step; }

}  // namespace

void ShowEntries() {
  if (const engine::Button button = ui::SideEntryButton(kButton)) button.OnClick(OpenPage);
  ui::ShowSideEntry(kButton, true);
  if (SaltFishCookSlider* widget = Widget()) {
    widget->AddEvent(OpenPage);
    widget->Refresh(true);
  }
}

void UpdateEntries(int64_t left) {
  if (SaltFishCookSlider* widget = Widget()) widget->UpdateTime(left);
  if (const engine::Label countdown = ui::SideEntryCountdown(kButton)) {
    countdown.SetText(TimerManager::RefreshTimer(left));
  }
}

void HideEntries() {
  CloseAndDestroyPage();
  if (SaltFishCookSlider* widget = Widget()) widget->Refresh(false);
  ui::ShowSideEntry(kButton, false);
}

void RefreshWidget() {
  SaltFishCookSlider* widget = Widget();
  if (widget && widget->Root().Active()) widget->Refresh(true);
}

SaltFishCookSlider* Widget() {
  const engine::Node root = EventBar::Widget(kWidget);
  return root ? &root.Ensure<SaltFishCookSlider>() : nullptr;
}

engine::Node EntryButton() { return ui::SideEntryButton(kButton); }

void StartGuide(int step, const engine::Node& control) {
  GuideStep() = step;
  if (step == kLastGuideStep) GuidePage::RemoveClickPointer();
  GuidePage::CheckFeatureGuide(kGuideGroup, step, control);
}

bool Guiding() { return GuideStep() >= 0 && GuideStep() < kLastGuideStep && GuidePage::isGuiding(); }

}  // namespace key_treasure
