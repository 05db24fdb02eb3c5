#include "board/event_bar.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "board/event_column.h"
#include "core/config/calendar_windows.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"

namespace EventBar {
namespace {

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
std::vector<BoardWidget>& Registry() {
  static std::vector<BoardWidget> widgets;
  return widgets;
}

struct Bar {
  engine::Node panel;
  std::map<std::string, engine::Node, std::less<>> widgets;
};

Bar& State() { return engine::RunState<Bar>(); }

bool WeekSlotHoldsAnEvent() {
  const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  return week && !week->code.empty();
}

}  // namespace

bool RegisterBoardWidget(BoardWidget widget) {
  std::vector<BoardWidget>& widgets = Registry();
  if (widget.name.empty() || widget.layout.empty()) throw std::logic_error("a board widget needs a name and a layout");
  for (const BoardWidget& other : widgets) {
    if (other.name == widget.name) throw std::logic_error("the board widget " + widget.name + " is registered twice");
  }
  const auto at = std::find_if(widgets.begin(), widgets.end(), [&](const BoardWidget& other) {
    return other.order > widget.order || (other.order == widget.order && other.name > widget.name);
  });
  widgets.insert(at, std::move(widget));
  return true;
}

const std::vector<BoardWidget>& AllBoardWidgets() { return Registry(); }

void Build(const engine::Node& panel) {
  Bar& bar = State();
  bar.panel = panel;
  bar.widgets.clear();
  if (!panel) return;
  for (const BoardWidget& slot : Registry()) {
    const engine::Node widget = engine::Instantiate(slot.layout, panel);
    if (!widget) continue;
    widget.SetName(slot.name);
    widget.SetActive(false);
    bar.widgets.emplace(slot.name, widget);
  }
  panel.SetActive(false);
  // The panel heads the bar's column, whose page button stands beside it.
  const engine::Node column = panel.Parent() ? panel.Parent().Parent() : engine::Node();
  if (column && column.Name() == "boardEvents") {
    EventColumn::Build(column, column.Parent() ? column.Parent().TryFind("boardEventsPageBtn") : engine::Node());
  }
}

engine::Node Panel() { return State().panel; }

engine::Node Widget(std::string_view name) {
  const auto& widgets = State().widgets;
  const auto at = widgets.find(name);
  return at == widgets.end() ? engine::Node() : at->second;
}

void ShowWidget(std::string_view name, bool shown) {
  // Showing walks the widget's whole tree for its hooks; the events ask for their widget on every refresh.
  if (const engine::Node widget = Widget(name); widget && widget.Active() != shown) widget.SetActive(shown);
  RefreshEventPanel();
}

void RefreshEventPanel() {
  const engine::Node panel = Panel();
  if (!panel) return;
  bool any = WeekSlotHoldsAnEvent();
  for (const engine::Node& child : panel.Children()) {
    if (any) break;
    any = child.Active();
  }
  if (panel.Active() != any) panel.SetActive(any);
}

}  // namespace EventBar
