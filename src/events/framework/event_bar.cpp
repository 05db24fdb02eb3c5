/*
 * Forwards the framework's requests, by entry name, to the board's bar and the main screen's side
 * entries; an empty name gives an empty button or label without a lookup.
 */
#include "events/framework/event_bar.h"

#include "board/event_bar.h"
#include "ui/main_screen/side_entries.h"

namespace events::EventBar {

engine::Node WidgetNode(std::string_view name) { return ::EventBar::Widget(name); }

void SetWidgetPicture(const engine::Node& widget, std::string_view icon) {
  if (const engine::Image picture = widget.TryFind("icon"); picture && !icon.empty()) picture.SetSprite(icon);
}

BaseCookAtivitySlider* Widget(std::string_view name, std::string_view icon) {
  return WidgetOf<BaseCookAtivitySlider>(name, icon);
}

// Unlike Widget, this never adds the class to the node.
BaseCookAtivitySlider* FindWidget(std::string_view name) {
  const engine::Node node = WidgetNode(name);
  return node ? node.Get<BaseCookAtivitySlider>() : nullptr;
}

// The leading `::` picks the board's bar; without it the name would mean this namespace and the
// function would call itself endlessly.
void RefreshEventPanel() { ::EventBar::RefreshEventPanel(); }

engine::Button SideButton(std::string_view name) { return name.empty() ? engine::Button() : ui::SideEntryButton(name); }

engine::Label SideCountdown(std::string_view name) {
  return name.empty() ? engine::Label() : ui::SideEntryCountdown(name);
}

void ShowSideButton(std::string_view name, bool shown) {
  if (!name.empty() && SideButton(name)) ui::ShowSideEntry(name, shown);
}

}  // namespace events::EventBar
