/*
 * Keeps a sorted registry of widget slots for the whole process and, for each run, the panel with
 * the nodes built from them. Requests by name and the frame-by-frame routine both end in Make,
 * which builds a slot once, puts it in its place and runs the callbacks waiting for it. Build has
 * to supply the panel first; until then Make returns a null node. Visibility runs the other way,
 * from the children up to the panel.
 */
#include "board/event_bar.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "board/event_column.h"
#include "core/config/calendar_windows.h"
#include "engine/base/run_state.h"
#include "engine/motion/routine.h"
#include "engine/scene/scene.h"

namespace EventBar {
namespace {

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
std::vector<BoardWidget>& Registry() {
  // Constructed on first use, so a feature's static registration works whichever source file is
  // initialised first.
  static std::vector<BoardWidget> widgets;
  return widgets;
}

// What one run holds: the nodes built so far and the callbacks still waiting, both by slot name.
// std::less<> lets a string_view be looked up without making a string.
struct Bar {
  engine::Node panel;
  std::map<std::string, engine::Node, std::less<>> widgets;
  std::map<std::string, std::vector<std::function<void(const engine::Node&)>>, std::less<>> whenBuilt;
};

Bar& State() { return engine::RunState<Bar>(); }

bool WeekSlotHoldsAnEvent() {
  const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  return week && !week->code.empty();
}

/// Builds the widget of `slot` into the panel, hidden, among those built before it in the registry's order.
engine::Node Make(const BoardWidget& slot) {
  Bar& bar = State();
  if (const auto built = bar.widgets.find(slot.name); built != bar.widgets.end()) return built->second;
  if (!bar.panel) return {};
  const engine::Node widget = engine::Instantiate(slot.layout, bar.panel);
  if (!widget) return {};
  widget.SetName(slot.name);
  widget.SetActive(false);
  // Counts the built slots that precede this one in the registry. With A, B, C registered and A
  // and C built, B gets index 1 and lands between them. Children that are not widgets are not
  // counted, so they stay behind the widgets.
  int before = 0;
  for (const BoardWidget& other : Registry()) {
    if (other.name == slot.name) break;
    before += bar.widgets.contains(other.name);
  }
  widget.SetSiblingIndex(before);
  // Stored before the callbacks run, so one that asks for this widget again gets this node instead
  // of building a second.
  bar.widgets.emplace(slot.name, widget);
  if (const auto waiting = bar.whenBuilt.find(slot.name); waiting != bar.whenBuilt.end()) {
    // The callbacks are moved out and their entry erased before any runs, since a callback may
    // itself build widgets or add waiting calls and so change the map.
    const std::vector<std::function<void(const engine::Node&)>> calls = std::move(waiting->second);
    bar.whenBuilt.erase(waiting);
    for (const auto& call : calls) call(widget);
  }
  return widget;
}

// The pointer leads into the registry's vector, so it holds only while nothing more is registered.
const BoardWidget* Slot(std::string_view name) {
  for (const BoardWidget& slot : Registry()) {
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

/// The widgets that nothing asked for at the start, one a frame once the first frame is drawn.
engine::Routine BuildTheRest() {
  co_await engine::NextFrame();
  for (const BoardWidget& slot : Registry()) {
    // Asked again after each wait, because a feature may have requested the widget meanwhile; a
    // built one costs no frame.
    if (State().widgets.contains(slot.name)) continue;
    Make(slot);
    co_await engine::NextFrame();
  }
}

}  // namespace

bool RegisterBoardWidget(BoardWidget widget) {
  std::vector<BoardWidget>& widgets = Registry();
  // Thrown from a static's initialiser, as with the macro, this ends the program at start-up.
  if (widget.name.empty() || widget.layout.empty()) throw std::logic_error("a board widget needs a name and a layout");
  for (const BoardWidget& other : widgets) {
    if (other.name == widget.name) throw std::logic_error("the board widget " + widget.name + " is registered twice");
  }
  // Finds the first slot that belongs after the new one, which keeps the list sorted by order,
  // then name: 20 goes in before 40, and without a match it goes to the end.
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
  // The nodes belonged to the former panel. whenBuilt is left alone, so callbacks queued before
  // the bar existed still get their widget.
  bar.widgets.clear();
  if (!panel) return;
  panel.SetActive(false);
  engine::Start(panel, BuildTheRest());
  // The panel heads the bar's column, whose page button stands beside it.
  const engine::Node column = panel.Parent() ? panel.Parent().Parent() : engine::Node();
  if (column && column.Name() == "boardEvents") {
    EventColumn::Build(column, column.Parent() ? column.Parent().TryFind("boardEventsPageBtn") : engine::Node());
  }
}

engine::Node Panel() { return State().panel; }

engine::Node Widget(std::string_view name) {
  const auto& widgets = State().widgets;
  if (const auto at = widgets.find(name); at != widgets.end()) return at->second;
  const BoardWidget* slot = Slot(name);
  return slot ? Make(*slot) : engine::Node();
}

void WhenBuilt(std::string_view name, std::function<void(const engine::Node&)> built) {
  Bar& bar = State();
  if (const auto at = bar.widgets.find(name); at != bar.widgets.end()) {
    built(at->second);
    return;
  }
  // An unknown name is dropped here, as no build would ever release the callback.
  if (!Slot(name)) return;
  bar.whenBuilt[std::string(name)].push_back(std::move(built));
}

void ShowWidget(std::string_view name, bool shown) {
  // Showing walks the widget's whole tree for its hooks; the events ask for their widget on every refresh.
  const bool built = State().widgets.contains(name);
  // Hiding an unbuilt widget can be skipped because Make creates widgets hidden.
  if (shown || built) {
    if (const engine::Node widget = Widget(name); widget && widget.Active() != shown) widget.SetActive(shown);
  }
  RefreshEventPanel();
}

void RefreshEventPanel() {
  const engine::Node panel = Panel();
  if (!panel) return;
  // A week event settles the answer before any child is looked at.
  bool any = WeekSlotHoldsAnEvent();
  for (const engine::Node& child : panel.Children()) {
    if (any) break;
    any = child.Active();
  }
  if (panel.Active() != any) panel.SetActive(any);
}

}  // namespace EventBar
