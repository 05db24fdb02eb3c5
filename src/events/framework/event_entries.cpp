/*
 * Builds a timed event's handlers and takes its page down at the end. The entries move into one
 * shared read-only copy that the open, update and end handlers all hold, so they outlive the
 * caller's argument. Buttons, widgets and labels are looked up afresh on each call rather than
 * kept, and a handler skips a widget that is not there.
 */
#include "events/framework/event_entries.h"

#include <memory>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace events {
namespace {

constexpr float kDestroyDelay = 0.1f;

engine::Label Countdown(const EventEntries& entries) { return EventBar::SideCountdown(entries.button); }

}  // namespace

BaseCookAtivitySlider* EntryWidget(const EventEntries& entries) {
  if (entries.findWidget) return entries.findWidget();
  if (entries.widget.empty()) return nullptr;
  return EventBar::Widget(entries.widget, entries.icon);
}

EventEntryHandlers EntryHandlers(EventEntries given) {
  const auto entries = std::make_shared<const EventEntries>(std::move(given));
  // The button and the widget share this one action; the fallback captures just the page name.
  const engine::Action tap = entries->tap ? entries->tap : [page = entries->page] { PopManager::PopWindow(page); };
  EventEntryHandlers handlers;
  handlers.open = [entries, tap] {
    EventBar::ShowSideButton(entries->button, true);
    if (const engine::Button button = EventBar::SideButton(entries->button)) button.OnClick(tap);
    if (BaseCookAtivitySlider* widget = EntryWidget(*entries)) {
      widget->Refresh(true);
      widget->AddEvent(tap);
    }
  };
  handlers.update = [entries](int64_t left) {
    if (BaseCookAtivitySlider* widget = EntryWidget(*entries)) widget->UpdateTime(left);
    if (const engine::Label countdown = Countdown(*entries)) countdown.SetText(TimerManager::RefreshTimer(left));
  };
  handlers.end = [entries] {
    CloseAndDestroyPage(entries->page);
    if (BaseCookAtivitySlider* widget = EntryWidget(*entries)) widget->Refresh(false);
    EventBar::ShowSideButton(entries->button, false);
    EventBar::RefreshEventPanel();
  };
  return handlers;
}

void CloseAndDestroyPage(const std::string& name) {
  ui::BaseWindow* page = UIManager::FindWindow(name);
  if (!page) return;
  const engine::Node root = page->Root();
  if (page->IsOpen()) page->CloseWindow();
  // The node is captured instead of the page pointer, and is tested again because something else
  // may have destroyed it during the delay.
  TimerManager::Delay(kDestroyDelay, [root] {
    if (root) root.Destroy();
  });
}

}  // namespace events
