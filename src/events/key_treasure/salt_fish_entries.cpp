/*
 * Ties the event's fixed names to the shared entry, event-bar, pop-up and tutorial code, so that
 * callers need none of those names. Nothing is cached here: the widget and the button are looked
 * up at each call.
 */
#include "events/key_treasure/salt_fish_entries.h"

#include "engine/base/run_state.h"
#include "events/framework/event_bar.h"
#include "events/key_treasure/salt_fish_cook_slider.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"

namespace key_treasure {
namespace {

constexpr const char* kPage = "SaltFishPage";
// Entries() and Widget() must pass the same slot and picture, or the framework and this event
// would ask for the widget differently.
constexpr const char* kWidgetPicture = "SaltFish/widget";

}  // namespace

events::EventEntries Entries() {
  return {.page = kPage,
          .button = kButton,
          .widget = kWidget,
          .icon = kWidgetPicture,
          .findWidget = events::WidgetClass<SaltFishCookSlider>(kWidget, kWidgetPicture)};
}

void HideEntries() {
  // The queue may still hold the page; a finished event opens it no more.
  PopManager::RemovePopWindow(kPage);
  events::EntryHandlers(Entries()).end();
}

void RefreshWidget() {
  // Null until the bar is built; a hidden widget is left as it is.
  SaltFishCookSlider* widget = Widget();
  if (widget && widget->Shown()) widget->Refresh(true);
}

SaltFishCookSlider* Widget() { return events::EventBar::WidgetOf<SaltFishCookSlider>(kWidget, kWidgetPicture); }

engine::Node EntryButton() { return events::EventBar::SideButton(kButton); }

void StartGuide(int step, const engine::Node& control) { GuidePage::CheckFeatureGuide(kGuideGroup, step, control); }

bool Guiding() { return guide::FeatureGuideRuns(kGuideGroup); }

}  // namespace key_treasure
