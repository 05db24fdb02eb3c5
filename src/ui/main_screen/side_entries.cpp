#include "ui/main_screen/side_entries.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "board/event_bar.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/routine.h"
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
  /// Made: the button in its bar, and the board's copy (or, for a widget copy, nothing to make).
  bool mainMade = false;
  bool boardMade = false;
  /// Whether the board's copy is to show once it is made.
  bool boardWanted = false;
};

/// Where the entries go, kept from the main screen's building: an entry is made when it is first shown or asked for,
/// and the rest a few a frame once the main screen's first frame is drawn, none of which it shows.
struct Places {
  engine::Template mainTemplate;
  engine::Node leftBar;
  engine::Node rightBar;
  engine::Template boardTemplate;
  engine::Node boardList;
  /// The column's widget panel, after which the copies that stand ahead go.
  engine::Node boardPanel;
};

struct Entries {
  std::map<std::string, Built, std::less<>> built;
  Places places;
};

Entries& State() { return engine::RunState<Entries>(); }

/// The entry's registration and its place in the registry's order.
const SideEntry* EntryNamed(std::string_view name, size_t* index = nullptr) {
  const std::vector<SideEntry>& entries = Registry();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name != name) continue;
    if (index) *index = i;
    return &entries[i];
  }
  return nullptr;
}

void MakeMain(const SideEntry& entry, Built& built);
void MakeBoardCopy(const SideEntry& entry, Built& built);

/// The entry's nodes, its button made when it is not yet; the main screen is built first when it is not yet, as its
/// parts always are on first use.
Built* Find(std::string_view name) {
  if (!SceneBuilt()) Scene();
  auto& built = State().built;
  const auto at = built.find(name);
  if (at == built.end()) return nullptr;
  if (!at->second.mainMade) {
    if (const SideEntry* entry = EntryNamed(name)) MakeMain(*entry, at->second);
  }
  return &at->second;
}

/// The same, with the board's copy made too, or its widget built when it is not yet: every part is there on first use.
Built* FindWithBoardCopy(std::string_view name) {
  Built* built = Find(name);
  if (!built) return nullptr;
  if (!built->boardMade) {
    if (const SideEntry* entry = EntryNamed(name)) MakeBoardCopy(*entry, *built);
  }
  if (!built->boardWidget.empty() && !built->boardCopy) EventBar::Widget(built->boardWidget);
  return built;
}

/// The entry found without making anything.
Built* Peek(std::string_view name) {
  auto& built = State().built;
  const auto at = built.find(name);
  return at == built.end() ? nullptr : &at->second;
}

/// `layout` built into `button` under the name `name` (the layout's own name when empty).
void AddExtra(const engine::Node& button, const std::string& layout, const std::string& name) {
  if (!button || layout.empty()) return;
  if (const engine::Node extra = engine::Instantiate(layout, button)) extra.SetName(name.empty() ? layout : name);
}

/// The entries made a frame once the main screen's first frame is drawn.
constexpr int kMadeAFrame = 3;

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

/// Puts a copy made last among those made before it as every copy would stand had all been made at once: the bars'
/// and the column's in the registry's order after their own buttons, the column's copies that stand ahead in that
/// order right after its widget panel.
void PutInOrder(const engine::Node& made, size_t index, bool board) {
  const std::vector<SideEntry>& entries = Registry();
  const SideEntry& entry = entries[index];
  const auto alike = [&](const SideEntry& other) {
    return board ? other.boardWidget.empty() && !other.boardName.empty() && other.boardAhead == entry.boardAhead
                 : other.bar == entry.bar;
  };
  const auto madeCopy = [&](const SideEntry& other) -> engine::Node {
    const Built* built = Peek(other.name);
    if (!built) return {};
    return board ? (built->boardMade ? engine::Node(built->boardCopy) : engine::Node())
                 : (built->mainMade ? engine::Node(built->button) : engine::Node());
  };
  for (size_t next = index + 1; next < entries.size(); ++next) {
    if (!alike(entries[next])) continue;
    if (const engine::Node after = madeCopy(entries[next])) return made.SetSiblingIndex(after.SiblingIndex());
  }
  if (!board || !entry.boardAhead) return;  // Made last, it stands last.
  for (size_t before = index; before-- > 0;) {
    if (!alike(entries[before])) continue;
    if (const engine::Node ahead = madeCopy(entries[before])) return made.SetSiblingIndex(ahead.SiblingIndex() + 1);
  }
  const engine::Node panel = State().places.boardPanel;
  made.SetSiblingIndex(panel ? panel.SiblingIndex() + 1 : 0);
}

void BindTap(const SideEntry& entry, const engine::Button& button) {
  if (!entry.onTap || !button) return;
  const std::function<void()>& tap = entry.onTap;
  button.OnClick([tap, who = "side entry " + entry.name] { engine::Guarded(who, tap); });
}

void WriteCount(const SideEntry& entry, const Built& built) {
  if (entry.count && built.count) built.count.SetText(entry.count());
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

void MakeMain(const SideEntry& entry, Built& built) {
  built.mainMade = true;
  const Places& places = State().places;
  if (entry.bar == SideBar::kNone) return;
  size_t index = 0;
  EntryNamed(entry.name, &index);
  const engine::Node bar = entry.bar == SideBar::kLeft ? places.leftBar : places.rightBar;
  built.button = Make(places.mainTemplate, bar, entry.name, entry.icon, entry.countdownName, entry.caption);
  if (!built.button) return;
  PutInOrder(built.button, index, false);
  if (!entry.countdownName.empty()) built.countDown = built.button.Find(entry.countdownName);
  AddExtra(built.button, entry.extra, entry.extraName);
  if (entry.count)
    built.count = AddCount(built.button, entry.countName.empty() ? entry.name + "Count" : entry.countName);
  BindTap(entry, built.button);
}

void MakeBoardCopy(const SideEntry& entry, Built& built) {
  built.boardMade = true;
  if (!entry.boardWidget.empty() || entry.boardName.empty()) return;
  const Places& places = State().places;
  size_t index = 0;
  EntryNamed(entry.name, &index);
  built.boardCopy = Make(places.boardTemplate, places.boardList, entry.boardName, entry.icon, entry.boardCountdownName,
                         entry.boardCaption);
  if (!built.boardCopy) return;
  PutInOrder(built.boardCopy, index, true);
  if (!entry.boardCountdownName.empty()) built.boardCountDown = built.boardCopy.Find(entry.boardCountdownName);
  AddExtra(built.boardCopy, entry.boardExtra, entry.boardExtraName);
  BindTap(entry, built.boardCopy);
  if (built.boardWanted) built.boardCopy.SetActive(true);
}

/// Makes what is left of every entry, a few a frame from the second frame after the main load: the first frame of the
/// main screen shows only the entries shown, and the board's copies wait under the hidden board.
engine::Routine MakeTheRest() {
  while (!TimerManager::Clock().loadFinished) co_await engine::NextFrame();
  co_await engine::Frames(2);
  int madeThisFrame = 0;
  for (const SideEntry& entry : Registry()) {
    Built* built = Peek(entry.name);
    if (!built) continue;
    if (!built->mainMade) {
      MakeMain(entry, *built);
      ++madeThisFrame;
    }
    if (!built->boardMade) {
      MakeBoardCopy(entry, *built);
      ++madeThisFrame;
    }
    if (madeThisFrame >= kMadeAFrame) {
      madeThisFrame = 0;
      co_await engine::NextFrame();
    }
  }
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
  // An entry that was never made is hidden already.
  const Built* made = Peek(name);
  if (!shown && (!made || !made->mainMade)) {
    ShowSideEntryBoardCopy(name, false);
    return;
  }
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
  if (!SceneBuilt()) Scene();
  Built* built = Peek(name);
  if (!built) return;
  // A widget copy stands in the event bar's panel, which shows while anything in it does; hidden, it is left to be
  // built in its turn.
  if (!built->boardWidget.empty()) return EventBar::ShowWidget(built->boardWidget, shown);
  // A copy not made yet shows as it is made.
  if (!built->boardMade) {
    built->boardWanted = shown;
    return;
  }
  if (built->boardCopy) built->boardCopy.SetActive(shown);
}

bool SideEntryShown(std::string_view name) {
  if (!SceneBuilt()) Scene();
  const Built* built = Peek(name);
  return built && built->mainMade && built->button && built->button.Active();
}

void MakeEverySideEntry() {
  if (!SceneBuilt()) return;
  for (const SideEntry& entry : Registry()) FindWithBoardCopy(entry.name);
}

void BuildSideEntries(const engine::Template& mainTemplate, const engine::Node& leftBar, const engine::Node& rightBar,
                      const engine::Template& boardTemplate, const engine::Node& boardList) {
  Entries& state = State();
  state.built.clear();
  const engine::Node column = engine::ScrollView(boardList).Content();
  const std::vector<engine::Node> ownRows = column ? column.Children() : std::vector<engine::Node>();
  state.places = {.mainTemplate = mainTemplate,
                  .leftBar = leftBar,
                  .rightBar = rightBar,
                  .boardTemplate = boardTemplate,
                  .boardList = boardList,
                  .boardPanel = ownRows.empty() ? engine::Node() : ownRows.front()};
  for (const SideEntry& entry : Registry()) {
    Built built;
    built.boardWidget = entry.boardWidget;
    state.built.emplace(entry.name, std::move(built));
    if (!entry.boardWidget.empty()) WhenWidgetBuilt(entry);
  }
  engine::Start(leftBar, MakeTheRest());
}

void TickSideEntries(int64_t now) {
  for (const SideEntry& entry : Registry()) {
    const Built* built = Peek(entry.name);
    if (!built) continue;
    const bool mainShown = built->mainMade && built->button && built->button.Active();
    const bool boardShown = built->boardMade && built->boardCopy && built->boardCopy.Active();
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
