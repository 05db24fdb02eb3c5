/*
 * Connects the event to the main screen, the board's bar and the tutorial, finding the button,
 * widget and page by name at each call instead of keeping them.
 */
#include "events/fishing/fish_entries.h"

#include "core/features/feature_registry.h"
#include "core/shared/utility.h"
#include "engine/base/run_state.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_cook_slider.h"
#include "events/fishing/fish_page.h"
#include "events/framework/event_bar.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace fishing {
namespace {

constexpr const char* kWidgetPicture = "Fish/widget";

}  // namespace

events::EventEntries Entries() {
  return {.button = kButton,
          .widget = kWidget,
          .icon = kWidgetPicture,
          .findWidget = events::WidgetClass<FishCookSlider>(kWidget, kWidgetPicture),
          .tap = [] {
            // During the tutorial the button's canvas order is reset before the page opens over
            // it.
            if (Guiding()) MyExtensionMethod::ResetCanvasSort(EntryButton());
            PopManager::PopWindow(kPage);
          }};
}

void LoadModule() {
  if (const features::Feature* feature = features::FindFeature("Fishing"); feature && feature->loadModule) {
    feature->loadModule();
  }
}

// The page leaves the pop-up queue first, so a queued opening cannot follow the end. DealEndEvent
// then closes an open page at once, or after its running catch.
void ClosePageAfterCatch() {
  PopManager::RemovePopWindow(kPage);
  auto* page = dynamic_cast<FishPage*>(UIManager::FindWindow(kPage));
  if (!page || !FishController::Instance().isPanelOpen) return;
  page->DealEndEvent([] { events::CloseAndDestroyPage(kPage); });
}

void RefreshWidget() {
  FishCookSlider* widget = Widget();
  // A hidden widget can be skipped, since its OnShown draws the current bait anyway.
  if (widget && widget->Shown()) widget->RefreshStep();
}

FishCookSlider* Widget() { return events::EventBar::WidgetOf<FishCookSlider>(kWidget, kWidgetPicture); }

engine::Node EntryButton() { return events::EventBar::SideButton(kButton); }

void StartGuide(int step, const engine::Node& control) { GuidePage::CheckFeatureGuide(kGuideGroup, step, control); }

bool Guiding() { return guide::FeatureGuideRuns(kGuideGroup); }

}  // namespace fishing
