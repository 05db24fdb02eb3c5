#include "ui/main_screen/side_entries.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "board/event_bar.h"
#include "core/clock/time_helpers.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"
#include "ui/main_screen/main_scene.h"

namespace ui {
namespace {

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
std::vector<SideEntry>& Registry() {
  static std::vector<SideEntry> entries;
  return entries;
}

bool Before(const SideEntry& a, const SideEntry& b) {
  if (a.bar != b.bar) return a.bar < b.bar;
  if (a.order != b.order) return a.order < b.order;
  return a.name < b.name;
}

struct Built {
  engine::Button button;
  engine::Label countDown;
  engine::Label count;
  engine::Button boardCopy;
  engine::Label boardCountDown;
  /// The copy is this widget of the board's event bar, filled in once the bar builds it.
  std::string boardWidget;
};

struct Entries {
  std::map<std::string, Built, std::less<>> built;
};

Entries& State() { return engine::RunState<Entries>(); }

/// The entry's nodes; the main screen is built first when it is not yet, as its parts always are on first use.
const Built* Find(std::string_view name) {
  if (!SceneBuilt()) Scene();
  const auto& built = State().built;
  const auto at = built.find(name);
  return at == built.end() ? nullptr : &at->second;
}

/// The same, with the board's widget copy built when it is not yet: every part is there on first use.
const Built* FindWithBoardCopy(std::string_view name) {
  const Built* built = Find(name);
  if (built && !built->boardWidget.empty() && !built->boardCopy) EventBar::Widget(built->boardWidget);
  return built;
}

/// A copy of the template, named and dressed, hidden; its caption is `countdownName` when it has one.
engine::Button Make(const engine::Template& pre, const engine::Node& into, const std::string& name,
                    const std::string& icon, const std::string& countdownName, const std::string& caption) {
  const engine::Button button = pre.Spawn(engine::ScrollView(into).Content());
  if (!button) return {};
  button.SetActive(false);
  button.SetName(name);
  button.SetString("icon", icon);
  button.SetString("caption", caption);
  if (!countdownName.empty()) button.SetString("captionName", countdownName);
  return button;
}

/// `layout` built into `button` under the name `name` (the layout's own name when empty).
void AddExtra(const engine::Node& button, const std::string& layout, const std::string& name) {
  if (!button || layout.empty()) return;
  if (const engine::Node extra = engine::Instantiate(layout, button)) extra.SetName(name.empty() ? layout : name);
}

/// The shared chip that carries an entry's count, its label named `name`.
constexpr std::string_view kCountChip = "SideEntryCount";

engine::Label AddCount(const engine::Node& button, const std::string& name) {
  if (!button) return {};
  const engine::Node chip = engine::Instantiate(kCountChip, button);
  if (!chip) return {};
  chip.SetName(name + "Chip");
  const engine::Label label = chip.Find("count");
  label.SetName(name);
  return label;
}

void WriteCount(const SideEntry& entry, const Built& built) {
  if (entry.count && built.count) built.count.SetText(entry.count());
}

const SideEntry* EntryNamed(std::string_view name) {
  for (const SideEntry& entry : Registry()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

void Light(const engine::Node& button, bool lit) {
  if (!button) return;
  if (const engine::Node dot = button.TryFind("redPoint")) dot.SetActive(lit);
}

/// Takes the entry's board widget as its board copy once the event bar builds it.
void WhenWidgetBuilt(const SideEntry& entry) {
  EventBar::WhenBuilt(entry.boardWidget, [name = entry.name](const engine::Node& widget) {
    const auto at = State().built.find(name);
    const SideEntry* slot = EntryNamed(name);
    if (at == State().built.end() || !slot) return;
    Built& built = at->second;
    built.boardCopy = widget;
    if (!slot->boardCountdownName.empty()) built.boardCountDown = widget.TryFind(slot->boardCountdownName);
    if (slot->onTap) {
      const std::function<void()>& tap = slot->onTap;
      built.boardCopy.OnClick([tap, who = "side entry " + slot->name] { engine::Guarded(who, tap); });
    }
  });
}

}  // namespace

bool RegisterSideEntry(SideEntry entry) {
  std::vector<SideEntry>& entries = Registry();
  if (entry.name.empty()) throw std::logic_error("a side entry needs a name");
  for (const SideEntry& other : entries) {
    if (other.name == entry.name) throw std::logic_error("the side entry " + entry.name + " is registered twice");
  }
  const auto at =
      std::find_if(entries.begin(), entries.end(), [&](const SideEntry& other) { return Before(entry, other); });
  entries.insert(at, std::move(entry));
  return true;
}

const std::vector<SideEntry>& AllSideEntries() { return Registry(); }

engine::Button SideEntryButton(std::string_view name) {
  const Built* built = Find(name);
  return built ? built->button : engine::Button();
}

engine::Label SideEntryCountdown(std::string_view name) {
  const Built* built = Find(name);
  return built ? built->countDown : engine::Label();
}

engine::Label SideEntryCount(std::string_view name) {
  const Built* built = Find(name);
  return built ? built->count : engine::Label();
}

engine::Button SideEntryBoardCopy(std::string_view name) {
  const Built* built = FindWithBoardCopy(name);
  return built ? built->boardCopy : engine::Button();
}

engine::Label SideEntryBoardCountdown(std::string_view name) {
  const Built* built = FindWithBoardCopy(name);
  return built ? built->boardCountDown : engine::Label();
}

void ShowSideEntry(std::string_view name, bool shown) {
  const Built* built = Find(name);
  if (!built) return;
  if (built->button) built->button.SetActive(shown);
  ShowSideEntryBoardCopy(name, shown);
  if (shown && built->button) {
    if (const SideEntry* entry = EntryNamed(name)) {
      engine::Guarded("side entry " + entry->name, [&] { WriteCount(*entry, *built); });
    }
  }
}

void ShowSideEntryBoardCopy(std::string_view name, bool shown) {
  const Built* built = Find(name);
  if (!built) return;
  // A widget copy stands in the event bar's panel, which shows while anything in it does; hidden, it is left to be
  // built in its turn.
  if (!built->boardWidget.empty()) return EventBar::ShowWidget(built->boardWidget, shown);
  if (built->boardCopy) built->boardCopy.SetActive(shown);
}

bool SideEntryShown(std::string_view name) {
  const Built* built = Find(name);
  return built && built->button && built->button.Active();
}

void BuildSideEntries(const engine::Template& mainTemplate, const engine::Node& leftBar, const engine::Node& rightBar,
                      const engine::Template& boardTemplate, const engine::Node& boardList) {
  Entries& state = State();
  state.built.clear();
  // The copies that stand ahead go in order right after the column's first child, the widget panel.
  const engine::Node column = engine::ScrollView(boardList).Content();
  const std::vector<engine::Node> ownRows = column ? column.Children() : std::vector<engine::Node>();
  int ahead = ownRows.empty() ? 0 : ownRows.front().SiblingIndex() + 1;
  for (const SideEntry& entry : Registry()) {
    Built built;
    if (entry.bar != SideBar::kNone) {
      const engine::Node bar = entry.bar == SideBar::kLeft ? leftBar : rightBar;
      built.button = Make(mainTemplate, bar, entry.name, entry.icon, entry.countdownName, entry.caption);
      if (built.button && !entry.countdownName.empty()) built.countDown = built.button.Find(entry.countdownName);
      AddExtra(built.button, entry.extra, entry.extraName);
      if (entry.count)
        built.count = AddCount(built.button, entry.countName.empty() ? entry.name + "Count" : entry.countName);
    }
    if (!entry.boardWidget.empty()) {
      built.boardWidget = entry.boardWidget;
    } else if (!entry.boardName.empty()) {
      built.boardCopy =
          Make(boardTemplate, boardList, entry.boardName, entry.icon, entry.boardCountdownName, entry.boardCaption);
      if (built.boardCopy && !entry.boardCountdownName.empty()) {
        built.boardCountDown = built.boardCopy.Find(entry.boardCountdownName);
      }
      AddExtra(built.boardCopy, entry.boardExtra, entry.boardExtraName);
      if (built.boardCopy && entry.boardAhead) built.boardCopy.SetSiblingIndex(ahead++);
    }
    if (entry.onTap) {
      const std::function<void()>& tap = entry.onTap;
      const std::string who = "side entry " + entry.name;
      const auto run = [tap, who] { engine::Guarded(who, tap); };
      if (built.button) built.button.OnClick(run);
      if (built.boardCopy) built.boardCopy.OnClick(run);
    }
    state.built.emplace(entry.name, std::move(built));
    if (!entry.boardWidget.empty()) WhenWidgetBuilt(entry);
  }
}

void TickSideEntries(int64_t now) {
  for (const SideEntry& entry : Registry()) {
    const Built* built = Find(entry.name);
    if (!built) continue;
    const bool mainShown = built->button && built->button.Active();
    const bool boardShown = built->boardCopy && built->boardCopy.Active();
    if (!mainShown && !boardShown) continue;
    engine::Guarded("side entry " + entry.name, [&] {
      const int64_t endT = entry.endTime ? entry.endTime() : 0;
      if (endT != 0) {
        const int64_t left = endT - now;
        if (left < 1 && entry.hideAtEnd) {
          ShowSideEntry(entry.name, false);
          return;
        }
        const std::string text = TimerManager::RefreshTimer(left);
        if (mainShown && built->countDown) built->countDown.SetText(text);
        if (boardShown && built->boardCountDown) built->boardCountDown.SetText(text);
      }
      if (mainShown) WriteCount(entry, *built);
      if (entry.redDot) {
        const bool lit = entry.redDot();
        if (mainShown) Light(built->button, lit);
        if (boardShown) Light(built->boardCopy, lit);
      }
    });
  }
}

}  // namespace ui
