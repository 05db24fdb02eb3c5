/*
 * Forwards the activities' calls to the side entries, found by name, and to the board's event bar.
 * A change to a board copy also refreshes the bar, because what shows on it decides whether the
 * bar shows.
 */
#include "activities/entry_views.h"

#include "board/event_bar.h"
#include "engine/scene/widgets.h"
#include "ui/main_screen/side_entries.h"

namespace ActivityViews {

void ShowMainEntry(std::string_view name, bool shown) {
  if (const engine::Button button = ui::SideEntryButton(name)) button.SetActive(shown);
}

void ShowBoardEntry(std::string_view name, bool shown) {
  ui::ShowSideEntryBoardCopy(name, shown);
  EventBar::RefreshEventPanel();
}

void ShowEntry(std::string_view name, bool shown) {
  ui::ShowSideEntry(name, shown);
  EventBar::RefreshEventPanel();
}

bool MainEntryShown(std::string_view name) { return ui::SideEntryShown(name); }

void SetBadge(std::string_view name, bool board, bool shown, const std::string& text) {
  const engine::Button button = board ? ui::SideEntryBoardCopy(name) : ui::SideEntryButton(name);
  // A name without a button, or a button without a dot, is skipped quietly, so callers need not
  // check first.
  if (!button) return;
  const engine::Node dot = button.TryFind("redPoint");
  if (!dot) return;
  dot.SetActive(shown);
  // Hiding also empties the count, so no old number is left for the next plain dot.
  if (const engine::Label count = dot.TryFind("redPointNum")) count.SetText(shown ? text : std::string());
}

void SetBadges(std::string_view name, int count) {
  const bool shown = count >= 1;
  const std::string text = shown ? std::to_string(count) : std::string();
  SetBadge(name, false, shown, text);
  SetBadge(name, true, shown, text);
}

void RefreshEventBar() { EventBar::RefreshEventPanel(); }

}  // namespace ActivityViews
